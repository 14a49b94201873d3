// The expansion tree in words; see PopisRozvoje.h.
#include "algebra/PopisRozvoje.h"

#include "algebra/PresneVstupy.h"
#include "matrix/PopisPostupu.h"
#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

std::string Cinitel(const TKomplexniZlomek& k) { return velorin::Cinitel(TZnacky{}, k); }

std::string Soucet(const std::vector<std::string>& cleny)
{
    std::string t;
    for (const std::string& c : cleny)
        t += (t.empty() ? "" : " + ") + c;
    return t.empty() ? "0" : t;
}

// A 2 x 2 in one line, row by row: "(1, 2; 3, 4)".
std::string Radkove(const TVelorin& M)
{
    std::string t = "(";
    for (int32_t r = 0; r < M.PocetRadku; ++r)
        for (int32_t s = 0; s < M.PocetSloupcu; ++s)
            t += (s > 0 ? ", " : r > 0 ? "; " : "") + M.Prvky[r][s].NaText();
    return t + ")";
}

std::string Poradove(int32_t i) { return std::to_string(i + 1) + "."; }

// "M₃ (M₁ bez 2. řádku a 1. sloupce)"
std::string Popisek(const TPostupRozvoje& p, size_t i)
{
    const TDeterminantRozvoje& d = p.Determinanty[i];
    if (d.Rodic < 0)
        return NazevVRozvoji(p, i);
    for (const TClenRozvoje& c : p.Determinanty[size_t(d.Rodic)].Cleny)
        if (size_t(c.Minor) == i)
            return NazevVRozvoji(p, i) + " (" + NazevVRozvoji(p, size_t(d.Rodic)) + " bez " + Poradove(c.Radek)
                   + " řádku a " + Poradove(c.Sloupec) + " sloupce)";
    return NazevVRozvoji(p, i);
}

std::string Rozvoj(const TPostupRozvoje& p, size_t i)
{
    const TDeterminantRozvoje& d = p.Determinanty[i];
    const std::string det = "det " + NazevVRozvoji(p, i);
    const bool podleRadku = d.Druh == TDeterminantRozvoje::PodleRadku;
    std::string t = det + " rozvojem podle " + Poradove(d.Index) + (podleRadku ? " řádku" : " sloupce") + ":\n";
    if (d.Cleny.empty())
        return t + det + " = 0 (" + Poradove(d.Index) + (podleRadku ? " řádek je nulový)" : " sloupec je nulový)");
    std::vector<std::string> vzorec, dosazeni, hodnoty;
    for (const TClenRozvoje& c : d.Cleny) {
        const std::string minor = "det " + NazevVRozvoji(p, size_t(c.Minor));
        vzorec.push_back("(−1)^(" + std::to_string(c.Radek + 1) + "+" + std::to_string(c.Sloupec + 1) + ")·"
                         + Cinitel(c.Prvek) + "·" + minor);
        const TKomplexniZlomek koeficient = c.Zaporny ? c.Prvek.Opacny() : c.Prvek;
        dosazeni.push_back(Cinitel(koeficient) + "·" + Cinitel(p.Determinanty[size_t(c.Minor)].Hodnota));
        hodnoty.push_back(Cinitel(c.Hodnota));
    }
    t += det + " = " + Soucet(vzorec) + "\n= " + Soucet(dosazeni);
    if (d.Cleny.size() > 1)
        t += "\n= " + Soucet(hodnoty);
    return t + " = " + d.Hodnota.NaText();
}

std::string Sarrus(const TPostupRozvoje& p, size_t i)
{
    const TDeterminantRozvoje& d = p.Determinanty[i];
    const auto& a = d.M.Prvky;
    std::string soucinyPrvku, souciny;
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t s = k % 3, smer = k < 3 ? 1 : 2;
        const std::string znamenko = k == 0 ? "" : k < 3 ? " + " : " − ";
        soucinyPrvku += znamenko + Cinitel(a[0][s]) + "·" + Cinitel(a[1][(s + smer) % 3]) + "·"
                        + Cinitel(a[2][(s + 2 * smer) % 3]);
        souciny += znamenko + Cinitel(d.Soucin[size_t(k)]);
    }
    const std::string det = "det " + NazevVRozvoji(p, i);
    return det + " Sarrusovým pravidlem:\n" + det + " = " + soucinyPrvku + "\n= " + souciny + " = "
           + d.Hodnota.NaText();
}

} // namespace

std::string NazevVRozvoji(const TPostupRozvoje& p, size_t i)
{
    if (p.Determinanty[i].Rodic >= 0)
        return "M" + DolniIndex(int32_t(i));
    return p.Determinanty[i].M.Nazev.empty() ? "A" : p.Determinanty[i].M.Nazev;
}

void PopisRozvoje(const TPostupRozvoje& p, TZprava& z)
{
    for (size_t i = 0; i < p.Determinanty.size(); ++i) {
        const TDeterminantRozvoje& d = p.Determinanty[i];
        const std::string det = "det " + NazevVRozvoji(p, i);
        switch (d.Druh) {
        case TDeterminantRozvoje::Prvek:
            z.PridejOdstavec(det + " = " + d.Hodnota.NaText());
            break;
        case TDeterminantRozvoje::Primo:
            z.PridejOdstavec(Popisek(p, i) + " = " + Radkove(d.M) + ":\n" + det + " = " + Cinitel(d.M.Prvky[0][0])
                             + "·" + Cinitel(d.M.Prvky[1][1]) + " − " + Cinitel(d.M.Prvky[0][1]) + "·"
                             + Cinitel(d.M.Prvky[1][0]) + " = " + Cinitel(d.Soucin[0]) + " − "
                             + Cinitel(d.Soucin[1]) + " = " + d.Hodnota.NaText());
            break;
        case TDeterminantRozvoje::Sarrus:
        case TDeterminantRozvoje::PodleRadku:
        case TDeterminantRozvoje::PodleSloupce:
            z.PridejVelorin(Popisek(p, i), TVelorin::CreateCopy(d.M, NazevVRozvoji(p, i)));
            z.PridejOdstavec(d.Druh == TDeterminantRozvoje::Sarrus ? Sarrus(p, i) : Rozvoj(p, i));
            break;
        }
    }
}

TZprava ZpravaRozvoje(const TVelorin& A, TVolbaRozvoje volba, const TNastaveniVypoctu& nastaveni,
                      const Prubeh& prubeh)
{
    TPostupRozvoje p;
    const TKomplexniZlomek d = DeterminantRozvojem(A, &p, volba, nastaveni, prubeh);
    TZprava z;
    z.Titulek = volba.Zpusob == TZpusobRozvoje::Sarrus && A.PocetRadku == 3 ? "Determinant Sarrusovým pravidlem"
                                                                              : "Determinant rozvojem";
    z.Nepresna = JeNepresne(d);
    PopisRozvoje(p, z);
    z.PridejNadpis("det " + NazevVRozvoji(p, 0) + " = " + (z.Nepresna ? "≈ " : "") + d.NaText());
    return z;
}

} // namespace velorin
