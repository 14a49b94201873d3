#include "window/ZasobnikKroku.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "numbers/Uklid.h"

namespace velorin::gui {

namespace {

// The places of the big values a step holds, each once.
std::vector<int64_t> VelkeKroku(const TKrokUpravy& krok)
{
    std::vector<int64_t> mista;
    krok.ProBunky([&](const TKomplexniZlomek* bunky, size_t pocet) { MistaVelkych(bunky, pocet, mista); });
    std::sort(mista.begin(), mista.end());
    mista.erase(std::unique(mista.begin(), mista.end()), mista.end());
    return mista;
}

} // namespace

// The stacks of every window of the program and the memory they hold together.
class TRozpocetKroku {
public:
    static TRozpocetKroku& Program()
    {
        static TRozpocetKroku r;
        return r;
    }

    size_t rozpocet = size_t(256) << 20;
    size_t pamet = 0;        // the steps' own bytes
    size_t pametVelkych = 0; // the big values they hold, each once
    uint64_t dalsiPoradi = 1;
    std::vector<TZasobnikKroku*> zasobniky;
    // A big value held by steps: by how many, and the bytes it was counted for.
    struct TDrzena {
        size_t kroku = 0;
        size_t bajtu = 0;
    };
    std::unordered_map<int64_t, TDrzena> velke;

    void Zauctuj(TKrokUpravy& krok)
    {
        krok.zauctovano_ = krok.Pamet();
        krok.velke_ = VelkeKroku(krok);
        pamet += krok.zauctovano_;
        for (int64_t misto : krok.velke_) {
            TDrzena& d = velke[misto];
            if (d.kroku++ == 0) {
                d.bajtu = BajtuVelke(misto);
                pametVelkych += d.bajtu;
            }
        }
    }

    void Odepis(TKrokUpravy& krok)
    {
        pamet -= krok.zauctovano_;
        for (int64_t misto : krok.velke_) {
            const auto d = velke.find(misto);
            if (--d->second.kroku == 0) {
                pametVelkych -= d->second.bajtu;
                velke.erase(d);
            }
        }
        krok.zauctovano_ = 0;
        krok.velke_.clear();
    }

    // Drops the program's oldest undoable steps until the budget holds; the stacks that lost steps say so.
    void Udrz()
    {
        std::vector<TZasobnikKroku*> zkracene;
        while (pamet + pametVelkych > rozpocet) {
            TZasobnikKroku* nejstarsi = nullptr;
            for (TZasobnikKroku* z : zasobniky)
                if (z->MuzeZpet() && (!nejstarsi || z->PoradiNejstarsiho() < nejstarsi->PoradiNejstarsiho()))
                    nejstarsi = z;
            if (!nejstarsi)
                break;
            nejstarsi->ZahodNejstarsi();
            if (std::find(zkracene.begin(), zkracene.end(), nejstarsi) == zkracene.end())
                zkracene.push_back(nejstarsi);
        }
        for (TZasobnikKroku* z : zkracene) {
            emit z->StavZmenen();
            emit z->ZahozenyStare();
        }
    }
};

TZasobnikKroku::TZasobnikKroku(QObject* rodic) : QObject(rodic) { TRozpocetKroku::Program().zasobniky.push_back(this); }

TZasobnikKroku::~TZasobnikKroku()
{
    for (auto& k : kroky_)
        Odepis(*k);
    TRozpocetKroku& r = TRozpocetKroku::Program();
    r.zasobniky.erase(std::find(r.zasobniky.begin(), r.zasobniky.end(), this));
}

void TZasobnikKroku::Zauctuj(TKrokUpravy& krok)
{
    TRozpocetKroku::Program().Zauctuj(krok);
    pamet_ += krok.zauctovano_;
}

void TZasobnikKroku::Odepis(TKrokUpravy& krok)
{
    pamet_ -= krok.zauctovano_;
    TRozpocetKroku::Program().Odepis(krok);
}

void TZasobnikKroku::ZahodOd(size_t od)
{
    for (size_t i = od; i < kroky_.size(); ++i)
        Odepis(*kroky_[i]);
    kroky_.erase(kroky_.begin() + std::ptrdiff_t(od), kroky_.end());
    // The saved state lay among the forgotten steps: no undo or redo leads back to it.
    if (cisty_ > std::ptrdiff_t(kroky_.size()))
        cisty_ = -1;
}

void TZasobnikKroku::Pridej(std::unique_ptr<TKrokUpravy> krok)
{
    ZahodOd(index_);
    TRozpocetKroku& r = TRozpocetKroku::Program();
    krok->poradi_ = r.dalsiPoradi++;
    Zauctuj(*krok);
    kroky_.push_back(std::move(krok));
    ++index_;
    ++pridano_;
    emit StavZmenen();
    r.Udrz();
}

void TZasobnikKroku::Prepnuto(size_t i)
{
    Odepis(*kroky_[i]);
    Zauctuj(*kroky_[i]);
    TRozpocetKroku::Program().Udrz();
}

void TZasobnikKroku::Zpet()
{
    if (!MuzeZpet())
        return;
    // Moved only once the switch succeeded: a failed one leaves the place where it was.
    kroky_[index_ - 1]->Prepni();
    --index_;
    Prepnuto(index_);
    emit StavZmenen();
}

void TZasobnikKroku::Znovu()
{
    if (!MuzeZnovu())
        return;
    kroky_[index_]->Prepni();
    ++index_;
    Prepnuto(index_ - 1);
    emit StavZmenen();
}

QString TZasobnikKroku::TextZpet() const { return MuzeZpet() ? kroky_[index_ - 1]->Text() : QString(); }

QString TZasobnikKroku::TextZnovu() const { return MuzeZnovu() ? kroky_[index_]->Text() : QString(); }

void TZasobnikKroku::OznacCisty()
{
    cisty_ = std::ptrdiff_t(index_);
    emit StavZmenen();
}

void TZasobnikKroku::Vyprazdni(bool cisty)
{
    ZahodOd(0);
    index_ = 0;
    cisty_ = cisty ? 0 : -1;
    emit StavZmenen();
}

bool TZasobnikKroku::ZahodNejstarsi()
{
    if (!MuzeZpet())
        return false;
    Odepis(*kroky_.front());
    kroky_.pop_front();
    --index_;
    // The state before the dropped step is out of reach, the saved one included if it was that one.
    cisty_ = cisty_ > 0 ? cisty_ - 1 : -1;
    return true;
}

uint64_t TZasobnikKroku::PoradiNejstarsiho() const
{
    return kroky_.empty() ? std::numeric_limits<uint64_t>::max() : kroky_.front()->poradi_;
}

size_t TZasobnikKroku::PametPrepoctena() const
{
    size_t bajtu = 0;
    for (const auto& k : kroky_)
        bajtu += k->Pamet();
    return bajtu;
}

void TZasobnikKroku::NastavRozpocet(size_t bajtu)
{
    TRozpocetKroku& r = TRozpocetKroku::Program();
    r.rozpocet = bajtu;
    r.Udrz();
}

size_t TZasobnikKroku::Rozpocet() { return TRozpocetKroku::Program().rozpocet; }

size_t TZasobnikKroku::PametVsech()
{
    const TRozpocetKroku& r = TRozpocetKroku::Program();
    return r.pamet + r.pametVelkych;
}

size_t TZasobnikKroku::PametVelkych() { return TRozpocetKroku::Program().pametVelkych; }

size_t TZasobnikKroku::PametVelkychPrepoctena()
{
    std::vector<int64_t> mista;
    for (const TZasobnikKroku* z : TRozpocetKroku::Program().zasobniky)
        for (const auto& k : z->kroky_) {
            const std::vector<int64_t> m = VelkeKroku(*k);
            mista.insert(mista.end(), m.begin(), m.end());
        }
    std::sort(mista.begin(), mista.end());
    mista.erase(std::unique(mista.begin(), mista.end()), mista.end());
    size_t bajtu = 0;
    for (int64_t misto : mista)
        bajtu += BajtuVelke(misto);
    return bajtu;
}

size_t TZasobnikKroku::Naklad(const TKrokUpravy& krok)
{
    size_t bajtu = krok.Pamet();
    for (int64_t misto : VelkeKroku(krok))
        bajtu += BajtuVelke(misto);
    return bajtu;
}

} // namespace velorin::gui
