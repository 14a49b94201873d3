// The matrix store: construction, copy, name, system flag and cutting out a block.
#include <atomic>
#include <exception>
#include <utility>

#include "matrix/Velikost.h"
#include "matrix/Vlakna.h"
#include "matrix/uVelorin.h"

namespace velorin {

namespace {
const char* const ZpravaRozmery = "Špatně zadané rozměry";
// A cell copied costs about this many times less than a cell of an elimination step.
constexpr int64_t kRadkuNaKopii = 16;
}

TVelorin TVelorin::Create(int32_t rows, int32_t cols, std::string name)
{
    // A negative size has no meaning and would ask the vector for an absurd amount of memory.
    if (rows < 0 || cols < 0)
        throw EMimoRozsah(ZpravaRozmery);
    OverVelikost(rows, cols);
    TVelorin M;
    M.PocetRadku = rows;
    M.PocetSloupcu = cols;
    M.Nazev = std::move(name);
    M.Prvky.assign(static_cast<size_t>(rows), TRadekVelorin(static_cast<size_t>(cols), TKomplexniZlomek::CreateInt(0)));
    return M;
}

namespace {

// kopirujRadek(r) for every row of M; a large copy on every core, where no big value (whose store belongs
// to one thread) is involved.
template <class F>
void ProKazdyRadek(const TVelorin& M, F kopirujRadek)
{
    if (StojiZaSoubeh(int64_t{M.PocetRadku} * M.PocetSloupcu / kRadkuNaKopii) && !MaVelkeHodnoty(M)) {
        std::exception_ptr chyba;
        std::atomic<bool> selhal{false};
        ProKazdy(M.PocetRadku, [&](int32_t r) {
            try {
                kopirujRadek(r);
            } catch (...) {
                if (!selhal.exchange(true))
                    chyba = std::current_exception();
            }
        });
        if (chyba)
            std::rethrow_exception(chyba);
    } else {
        for (int32_t r = 0; r < M.PocetRadku; ++r)
            kopirujRadek(r);
    }
}

// The copy of a cell in a matrix: both parts take the kind of the real part.
TKomplexniZlomek KopieBunky(const TKomplexniZlomek& s)
{
    TKomplexniZlomek cell = TKomplexniZlomek::CreateCopy(s);
    cell.NastavTyp(s.DejTyp());
    return cell;
}

} // namespace

TVelorin TVelorin::CreateCopy(const TVelorin& source, std::string name)
{
    OverVelikost(source.PocetRadku, source.PocetSloupcu);
    TVelorin M;
    M.PocetRadku = source.PocetRadku;
    M.PocetSloupcu = source.PocetSloupcu;
    M.Nazev = std::move(name);
    M.Nepresna = source.Nepresna;
    M.Modul = source.Modul;
    // Each cell is written once, as the copy of its source cell. A large copy is mostly the system handing
    // out fresh memory, hence on every core.
    M.Prvky.resize(static_cast<size_t>(M.PocetRadku));
    ProKazdyRadek(source, [&](int32_t r) {
        TRadekVelorin& radek = M.Prvky[r];
        radek.reserve(static_cast<size_t>(M.PocetSloupcu));
        for (int32_t c = 0; c < M.PocetSloupcu; ++c)
            radek.emplace_back(KopieBunky(source.Prvky[r][c]));
    });
    return M;
}

TVelorin TVelorin::CreateCopy(TVelorin&& source, std::string name)
{
    TVelorin M;
    M.PocetRadku = source.PocetRadku;
    M.PocetSloupcu = source.PocetSloupcu;
    M.Nazev = std::move(name);
    M.Nepresna = source.Nepresna;
    M.Modul = source.Modul;
    M.Prvky = std::move(source.Prvky);
    source = TVelorin();
    ProKazdyRadek(M, [&](int32_t r) {
        for (TKomplexniZlomek& cell : M.Prvky[r])
            cell = KopieBunky(cell);
    });
    return M;
}

void TVelorin::NastavSoustavu(bool value)
{
    JeSoustava = value && PocetSloupcu == PocetRadku + 1;
}

TVelorin& TVelorin::NastavNazev(std::string name)
{
    Nazev = std::move(name);
    return *this;
}

bool MaVelkeHodnoty(const TVelorin& M)
{
    for (const TRadekVelorin& radek : M.Prvky)
        for (const TKomplexniZlomek& bunka : radek)
            if (bunka.Re.Velky || bunka.Im.Velky)
                return true;
    return false;
}

TVelorin TVelorin::Vyrizni(int32_t c0, int32_t r0, int32_t nc, int32_t nr) const
{
    // In 64 bits, so that a huge count cannot wrap round into range.
    const int64_t posledniSloupec = int64_t{c0} + nc - 1;
    const int64_t posledniRadek = int64_t{r0} + nr - 1;
    if (c0 < 0 || r0 < 0 || nc <= 0 || nr <= 0 || c0 >= PocetSloupcu || r0 >= PocetRadku
        || posledniSloupec >= PocetSloupcu || posledniRadek >= PocetRadku)
        throw EMimoRozsah(ZpravaRozmery);
    TVelorin R = Create(nr, nc, std::string());
    for (int32_t j = 0; j < nr; ++j)
        for (int32_t i = 0; i < nc; ++i)
            R.Prvky[j][i] = TKomplexniZlomek::CreateCopy(Prvky[r0 + j][c0 + i]);
    return R;
}

} // namespace velorin
