// Keeping a log compactly, and replaying it: each step through the packed rows, the very operations the
// elimination runs, so the replay matches it bit for bit.
#include "matrix/Postup.h"

#include <algorithm>
#include <cstring>

#include "matrix/BaleneRadky.h"
#include "matrix/RadkovyKrok.h"
#include "matrix/ZpBunky.h"
#include "numbers/Uklid.h"

namespace velorin {

namespace {

const char* const ZpravaKrokMimo = "Krok postupu se týká řádku mimo velorin";

// The fields a default TZlomek has, apart from the kind and the value.
bool VychoziPole(const TZlomek& z) { return z.Cela == 0 && z.Citatel == 0 && z.Jmenovatel == 1 && z.Zkracovat; }

// The sign bit of a value that is +0 or -0, else -1.
int ZnamenkoNuly(long double x)
{
    uint64_t vyznamna;
    uint16_t znamenkoAExponent;
    std::memcpy(&vyznamna, &x, 8);
    std::memcpy(&znamenkoAExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return vyznamna == 0 && (znamenkoAExponent & 0x7fff) == 0 ? znamenkoAExponent >> 15 : -1;
}

// CreateReal's fields around an 80-bit value given as its bits.
TZlomek Realna(const unsigned char* bity)
{
    TZlomek z;
    z.Typ = TypZlomku::Realny;
    std::memset(&z.Hodnota, 0, sizeof z.Hodnota);
    std::memcpy(&z.Hodnota, bity, 10);
    return z;
}

TKomplexniZlomek RealnaBunka(const unsigned char* bity, bool zapornaIm)
{
    TKomplexniZlomek z;
    z.Re = Realna(bity);
    z.Im.Typ = TypZlomku::Realny;
    z.Im.Hodnota = zapornaIm ? -0.0L : 0.0L;
    return z;
}

bool StejneBity(const TZlomek& a, const TZlomek& b)
{
    return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel && a.Zkracovat == b.Zkracovat
        && a.Velky == b.Velky && a.Typ == b.Typ && std::memcmp(&a.Hodnota, &b.Hodnota, 10) == 0;
}

// k is CreateInts(v, 0) in every field, so that v alone gives it back.
bool JakoCele(const TKomplexniZlomek& k)
{
    if (k.Re.Velky || k.Im.Velky)
        return false;
    const TKomplexniZlomek c = TKomplexniZlomek::CreateInts(k.Re.Cela, 0);
    return StejneBity(c.Re, k.Re) && StejneBity(c.Im, k.Im);
}

// A scaling by exactly 1 or the adding of 0 times a row.
bool BezZmeny(const TKrok& k)
{
    switch (k.Druh) {
    case TKrok::Nasobeni:
    case TKrok::Deleni: return k.K.JeJedna();
    case TKrok::Pricteni: return k.K.JeNula();
    default: return false;
    }
}

bool RadekUvnitr(const TVelorin& M, int32_t r) { return r >= 1 && r <= M.PocetRadku; }

void Over(const TVelorin& M, const TKrok& k)
{
    const bool sZdrojem = k.Druh == TKrok::Prohozeni || k.Druh == TKrok::Pricteni;
    if (!RadekUvnitr(M, k.Radek) || (sZdrojem && !RadekUvnitr(M, k.Zdroj))
        || k.Sloupec < 0 || k.Sloupec > M.PocetSloupcu)
        throw EMimoRozsah(ZpravaKrokMimo);
}

void Proved(TVelorin& M, TBaleneRadky& b, const TKrok& k, TPruchod pruchod)
{
    const int32_t r = k.Radek - 1, c = k.Sloupec - 1;
    const bool horni = pruchod == TPruchod::Horni || pruchod == TPruchod::Hodnost;
    switch (k.Druh) {
    case TKrok::Prohozeni:
        b.ProhodRadky(r, k.Zdroj - 1);
        if (horni)
            M.ZmenaZnamenka = !M.ZmenaZnamenka;
        break;
    case TKrok::Nasobeni:
        VynasobRadekNaMiste(b.Radek(r), k.K);
        break;
    case TKrok::Deleni:
        if (k.Sloupec == 0)
            VydelRadekNaMiste(b.Radek(r), k.K);
        else if (!b.VydelNaJednicku(r, c) && pruchod != TPruchod::Redukce)
            M.Nepresna = true;
        break;
    case TKrok::Pricteni:
        b.PrictiNasobek(r, k.Zdroj - 1, k.K);
        if (k.Sloupec > 0 && !b.JeNula(r, c)) {
            b.NastavPresnouNulu(r, c);
            M.Nepresna = M.Nepresna || horni;
        }
        break;
    case TKrok::Odebrani:
        b.OdeberRadek(r);
        break;
    }
}

// What every elimination does to its source first (Nepresna kept, the name left as it is here).
void KopiePruchodu(TVelorin& M, TPruchod druh)
{
    if (druh != TPruchod::Hodnost)
        M = TVelorin::CreateCopy(M, M.Nazev);
}

// A step of a Z_p log: the same row operations modulo p, on the cells (a division multiplies by the
// inverse). Neither flag changes: a swap says nothing about signs in a field where -1 is a cell value.
void ProvedZp(TVelorin& M, const TKrok& k, uint32_t p)
{
    Over(M, k);
    auto& radek = M.Prvky[size_t(k.Radek - 1)];
    const auto nasob = [&](uint64_t f) {
        for (TKomplexniZlomek& b : radek)
            b = ZpBunka(ZpSoucin(ZpHodnota(b, p), f, p));
    };
    switch (k.Druh) {
    case TKrok::Prohozeni:
        std::swap(radek, M.Prvky[size_t(k.Zdroj - 1)]);
        break;
    case TKrok::Nasobeni:
        nasob(ZpHodnota(k.K, p));
        break;
    case TKrok::Deleni:
        nasob(ZpPrevracena(ZpHodnota(k.K, p), p));
        break;
    case TKrok::Pricteni: {
        const uint64_t f = ZpHodnota(k.K, p);
        const auto& zdroj = M.Prvky[size_t(k.Zdroj - 1)];
        for (size_t j = 0; j < radek.size(); ++j)
            radek[j] = ZpBunka((ZpHodnota(radek[j], p) + ZpSoucin(f, ZpHodnota(zdroj[j], p), p)) % p);
        break;
    }
    case TKrok::Odebrani:
        M.OdeberRadek(k.Radek - 1);
        break;
    }
}

// What a Z_p elimination does to its source first: every cell made as its results are.
void KopiePruchoduZp(TVelorin& M, uint32_t p)
{
    for (auto& radek : M.Prvky)
        for (TKomplexniZlomek& b : radek)
            b = ZpBunka(ZpHodnota(b, p));
}

} // namespace

TPruchod TPostup::PruchodKroku(size_t i) const
{
    const auto it = std::upper_bound(pruchody.begin(), pruchody.end(), i,
                                     [](size_t k, const TZacatekPruchodu& a) { return k < a.Krok; });
    return it == pruchody.begin() ? TPruchod::Horni : std::prev(it)->Druh;
}

void TPostup::push_back(const TKrok& k)
{
    TZaznam z{k.Radek, k.Zdroj, k.Sloupec, static_cast<uint8_t>(k.Druh), Jina, {}};
    if (size() % kUsek == 0)
        skrytychPredUsekem.push_back(skrytych);
    // Only an elimination's steps: a step the user typed is shown as typed.
    if (!pruchody.empty() && BezZmeny(k)) {
        z.Druh |= kSkryty;
        ++skrytych;
    }
    // A form is taken only when every field reads back as it was.
    const TZlomek &re = k.K.Re, &im = k.K.Im;
    const bool vychoziPole = VychoziPole(re) && VychoziPole(im);
    const int znamenkoIm = ZnamenkoNuly(im.Hodnota);
    if (vychoziPole && re.Typ == TypZlomku::Vypocteny && im.Typ == TypZlomku::Vypocteny && znamenkoIm == 0
        && ZnamenkoNuly(re.Hodnota) == 0) {
        z.Forma = Vychozi;
    } else if (vychoziPole && re.Typ == TypZlomku::Realny && im.Typ == TypZlomku::Realny && znamenkoIm >= 0) {
        z.Forma = znamenkoIm ? RealnaZaporna : Realna;
        std::memcpy(z.Hodnota.data(), &re.Hodnota, 10);
    } else if (JakoCele(k.K)) {
        z.Forma = Cela;
        std::memcpy(z.Hodnota.data(), &re.Cela, sizeof re.Cela);
    } else {
        const uint64_t i = jine.size();
        std::memcpy(z.Hodnota.data(), &i, sizeof i);
        jine.push_back(k.K);
    }
    zaznamy.push_back(z);
}

TKrok TPostup::operator[](size_t i) const
{
    const TZaznam& z = zaznamy[i];
    TKrok k{static_cast<TKrok::TDruh>(z.Druh & ~kSkryty), z.Radek, z.Zdroj, {}, z.Sloupec};
    switch (z.Forma) {
    case Vychozi:
        break;
    case Realna:
    case RealnaZaporna:
        k.K = RealnaBunka(z.Hodnota.data(), z.Forma == RealnaZaporna);
        break;
    case Cela: {
        int64_t v;
        std::memcpy(&v, z.Hodnota.data(), sizeof v);
        k.K = TKomplexniZlomek::CreateInts(v, 0);
        break;
    }
    default: {
        uint64_t j;
        std::memcpy(&j, z.Hodnota.data(), sizeof j);
        k.K = jine[j];
    }
    }
    return k;
}

void TPostup::clear()
{
    zaznamy.clear();
    jine.clear();
    Modul = 0;
    pruchody.clear();
    skrytychPredUsekem.clear();
    skrytych = 0;
}

size_t TPostup::Pamet() const
{
    return zaznamy.Pamet() + jine.Pamet() + skrytychPredUsekem.capacity() * sizeof(size_t);
}

void TPostup::DrzHodnoty(size_t& od) const
{
    jine.ProUseky(od, [](const TKomplexniZlomek* bunky, size_t pocet) { DrzeneBunky(bunky, pocet, true); });
    od = jine.size();
}

bool TPostup::Skryty(size_t i) const { return (zaznamy[i].Druh & kSkryty) != 0; }

size_t TPostup::Viditelny(size_t v) const
{
    if (v >= PocetViditelnych())
        return size();
    // The last stretch with at most v visible steps before it, then through it.
    const auto viditelnychPred = [&](size_t u) { return u * kUsek - skrytychPredUsekem[u]; };
    size_t od = 0, po = skrytychPredUsekem.size();
    while (po - od > 1) {
        const size_t u = od + (po - od) / 2;
        (viditelnychPred(u) <= v ? od : po) = u;
    }
    size_t zbyva = v - viditelnychPred(od);
    for (size_t i = od * kUsek;; ++i)
        if (!Skryty(i) && zbyva-- == 0)
            return i;
}

size_t TPostup::ViditelnychPred(size_t n) const
{
    if (n >= size())
        return PocetViditelnych();
    const size_t u = n / kUsek;
    size_t pocet = u * kUsek - skrytychPredUsekem[u];
    for (size_t i = u * kUsek; i < n; ++i)
        pocet += !Skryty(i);
    return pocet;
}

void PouzijKrok(TVelorin& M, const TKrok& k, TPruchod pruchod)
{
    if (M.Modul != 0)
        return ProvedZp(M, k, M.Modul);
    Over(M, k);
    TBaleneRadky b{M};
    Proved(M, b, k, pruchod);
    b.Zapis();
}

TVelorin Prehraj(const TVelorin& A, const TPostup& p, size_t kroku)
{
    TVelorin M = TVelorin::CreateCopy(A, A.Nazev);
    for (const TZacatekPruchodu& z : p.Pruchody())
        if (z.Krok == 0)
            p.Modul != 0 ? KopiePruchoduZp(M, p.Modul) : KopiePruchodu(M, z.Druh);
    Pokracuj(M, p, 0, kroku);
    return M;
}

void Pokracuj(TVelorin& M, const TPostup& p, size_t od, size_t kroku)
{
    const size_t n = std::min(kroku, p.size());
    const auto& z = p.Pruchody();
    if (p.Modul != 0) {
        for (size_t i = od; i < n; ++i) {
            // a pass begun here, after the first step
            if (i > 0 && std::binary_search(z.begin(), z.end(), TZacatekPruchodu{i, {}},
                                            [](const auto& a, const auto& b) { return a.Krok < b.Krok; }))
                KopiePruchoduZp(M, p.Modul);
            ProvedZp(M, p[i], p.Modul);
        }
        return;
    }
    auto dalsi = std::upper_bound(z.begin(), z.end(), od, [](size_t k, const TZacatekPruchodu& a) { return k < a.Krok; });
    size_t i = od;
    for (;;) {
        // The steps up to the next pass's copy, on packed rows: the cells are written back before it, and
        // when a step raises (M is then the matrix after the steps before it).
        const size_t konec = dalsi != z.end() ? std::min(n, dalsi->Krok) : n;
        if (i < konec) {
            const TPruchod pruchod = p.PruchodKroku(i);
            TBaleneRadky b{M};
            try {
                for (; i < konec; ++i) {
                    const TKrok k = p[i];
                    Over(M, k);
                    Proved(M, b, k, pruchod);
                }
            } catch (...) {
                b.Zapis();
                throw;
            }
            b.Zapis();
        }
        if (dalsi == z.end() || dalsi->Krok > n)
            return;
        for (; dalsi != z.end() && dalsi->Krok == i; ++dalsi)
            KopiePruchodu(M, dalsi->Druh);
    }
}

} // namespace velorin
