// The store of a run's big values; see SkladBehu.h.
#include "numbers/SkladBehu.h"

#include <atomic>
#include <cassert>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <flint/flint.h>

#include "numbers/SkladVelkych_Vnitrni.h"
#include "numbers/uKomplex.h"

namespace velorin {

namespace {

// Run stores are numbered from 1; the main store is 0.
std::atomic<uint64_t> posledniCislo{0};

// Raises the thread error when a thread other than the calling one owns s.
void NikohoJineho(const vnitrni::TSklad& s)
{
    if (s.vlastnik != std::thread::id() && s.vlastnik != std::this_thread::get_id())
        vnitrni::HlidejVlakno(s);
}

// The big parts of the cells, from store z into store do_ (two stores neither of which another thread
// owns). The values are copied first and the handles rewritten after, so a value that raises (a stale
// handle, memory) leaves every cell as it was.
void Presun(vnitrni::TSklad& z, vnitrni::TSklad& do_, TKomplexniZlomek* bunky, size_t pocet)
{
    std::lock_guard<std::mutex> zamek(vnitrni::ZamekVlastniku());
    NikohoJineho(z);
    NikohoJineho(do_);
    if (&z == &do_)
        return;
    std::unordered_map<int64_t, TZlomek> nova;  // a place in z: the handle of its value in do_
    for (size_t i = 0; i < pocet; ++i)
        for (const TZlomek* c : {&bunky[i].Re, &bunky[i].Im})
            if (c->Velky) {
                const vnitrni::TVelke& v = vnitrni::Zaznam(z, *c);
                if (auto [kde, nove] = nova.try_emplace(c->Cela); nove)
                    vnitrni::Uloz(do_, v.q, kde->second);
            }
    for (size_t i = 0; i < pocet; ++i)
        for (TZlomek* c : {&bunky[i].Re, &bunky[i].Im})
            if (c->Velky) {
                const TZlomek& odkaz = nova.at(c->Cela);
                c->Cela = odkaz.Cela;
                c->Citatel = odkaz.Citatel;
            }
}

} // namespace

TSkladBehu::TSkladBehu() : sklad_(std::make_unique<vnitrni::TSklad>(++posledniCislo, std::thread::id())) {}

TSkladBehu::~TSkladBehu()
{
    assert(sklad_->vlastnik == std::thread::id());
    vnitrni::Vyprazdni(*sklad_);
}

uint64_t TSkladBehu::Cislo() const { return sklad_->cislo; }

size_t TSkladBehu::PocetHodnot() const { return sklad_->hodnot; }

TSkladBehu::TAktivni::TAktivni(TSkladBehu& sklad) : sklad_(sklad)
{
    vnitrni::TSklad& s = *sklad.sklad_;
    std::lock_guard<std::mutex> zamek(vnitrni::ZamekVlastniku());
    if (s.vlastnik != std::thread::id())  // by another thread, or by this one already (a second owner)
        vnitrni::ChybaVlakna();
    vnitrni::NastavVlastnika(s, std::this_thread::get_id());
    predtim_ = vnitrni::VymenSklad(&s);
}

TSkladBehu::TAktivni::~TAktivni()
{
    {
        std::lock_guard<std::mutex> zamek(vnitrni::ZamekVlastniku());
        vnitrni::VymenSklad(predtim_);
        vnitrni::NastavVlastnika(*sklad_.sklad_, std::thread::id());
    }
    // FLINT's caches of this thread (freed integers kept for reuse) would outlive a worker that ends now;
    // a thread that goes on only makes them again.
    flint_cleanup();
}

void Prevezmi(TSkladBehu& do_, TKomplexniZlomek* bunky, size_t pocet)
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    vnitrni::HlidejVlakno(s);
    Presun(s, *do_.sklad_, bunky, pocet);
}

void Vrat(TSkladBehu& z, TKomplexniZlomek* bunky, size_t pocet)
{
    vnitrni::TSklad& s = vnitrni::Sklad();
    vnitrni::HlidejVlakno(s);
    Presun(*z.sklad_, s, bunky, pocet);
}

vnitrni::TSklad* SkladVlakna() { return &vnitrni::Sklad(); }

TPujcenySklad::TPujcenySklad(vnitrni::TSklad* sklad) : predtim_(vnitrni::VymenSklad(sklad)) {}

TPujcenySklad::~TPujcenySklad() { vnitrni::VymenSklad(predtim_); }

} // namespace velorin
