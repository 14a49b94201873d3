// Steps in the textbook notation. A multiplier is written after its sign where the notation has one
// ("ř₂ − 3/2·ř₁"); as a factor a negative or two-part number goes in parentheses ("ř₂ · (−2)").
#include "matrix/PopisPostupu.h"

#include <algorithm>
#include <exception>

#include "matrix/PopisReseni.h"

namespace velorin {

namespace {

std::string Radek(const TZnacky& z, int32_t r) { return z.Radek ? z.Radek(r) : "ř" + DolniIndex(r); }
std::string Cislo(const TZnacky& z, const TKomplexniZlomek& k) { return z.Cislo ? z.Cislo(k) : k.NaText(); }
std::string Slovo(const TZnacky& z, const std::string& t) { return z.Slovo ? z.Slovo(t) : t; }

bool JeZaporne(const TKomplexniZlomek& k)
{
    return (k.Im.JeNula() && k.Re.Hodnota < 0) || (k.Re.JeNula() && k.Im.Hodnota < 0);
}

// A cell text that would not read as one factor: two parts ("1-i2") or a whole part apart ("1+1/2").
// A sign inside it (not that of an exponent, "1E-5") tells.
std::string Zavorkuj(const TZnacky& z, const TKomplexniZlomek& k)
{
    const std::string t = k.NaText();
    const std::string c = z.Cislo ? z.Cislo(k) : t;
    for (size_t i = 1; i < t.size(); ++i)
        if (t[i] == '+' || t[i] == ' ' || (t[i] == '-' && t[i - 1] != 'E'))
            return z.Leva + c + z.Prava;
    return c;
}

} // namespace

std::string Cinitel(const TZnacky& z, const TKomplexniZlomek& k)
{
    if (JeZaporne(k))
        return z.Leva + z.Minus + Zavorkuj(z, k.Opacny()) + z.Prava;
    return Zavorkuj(z, k);
}

namespace {

// A divisor whose fraction bar would read as the step's goes in parentheses too: "/ (3/2)".
std::string Delitel(const TZnacky& z, const TKomplexniZlomek& k)
{
    const std::string t = Cinitel(z, k);
    return !t.starts_with(z.Leva) && t.find('/') != std::string::npos ? z.Leva + t + z.Prava : t;
}

std::string Podil(const TZnacky& z, const std::string& a, const std::string& b)
{
    return z.Podil ? z.Podil(a, b) : a + " / " + b;
}

TKomplexniZlomek Prevracena(const TKomplexniZlomek& k)
{
    TKomplexniZlomek delitel = k;
    return TKomplexniZlomek::CreateInt(1).Deleno(delitel);
}

// " · 1/4" for a division by 4; " : k" where the reciprocal does not form (a real out of range).
std::string DeleniCinitelem(const TZnacky& z, const TKomplexniZlomek& k)
{
    try {
        return " " + z.Krat + " " + Cinitel(z, Prevracena(k));
    } catch (const std::exception&) {
        return " : " + Cinitel(z, k);
    }
}

std::optional<TDeterminantPostupu> Determinant(int32_t n, const TVelorin& vysledek, const TPostup& p)
{
    TDeterminantPostupu d{TKomplexniZlomek::CreateInt(1), TKomplexniZlomek::CreateInt(1),
                          TKomplexniZlomek::CreateInt(0)};
    for (size_t i = 0; i < p.size(); ++i) {
        const TKrok k = p[i];
        if (k.Druh == TKrok::Odebrani) {
            d.NulovyRadek = true;
            return d;
        }
        if (k.Druh != TKrok::Pricteni)
            d.Nasobek.KratSe(NasobekDeterminantu(k));
    }
    if (vysledek.PocetRadku != n || vysledek.PocetSloupcu < n)
        return std::nullopt;
    for (int32_t j = 0; j < n; ++j) {
        TKomplexniZlomek bunka = vysledek.Prvky[size_t(j)][size_t(j)];
        d.SoucinDiagonaly.KratSe(bunka);
    }
    TKomplexniZlomek delitel = d.Nasobek;
    d.Determinant = d.Nasobek.JeJedna() ? d.SoucinDiagonaly : TKomplexniZlomek(d.SoucinDiagonaly).Deleno(delitel);
    return d;
}

} // namespace

std::string ZapisKroku(const TKrok& k, const TZnacky& z)
{
    const std::string r = Radek(z, k.Radek);
    switch (k.Druh) {
    case TKrok::Prohozeni:
        // A swap reads the same both ways: the upper row first, as textbooks write it.
        return Radek(z, std::min(k.Radek, k.Zdroj)) + z.Prohodit + Radek(z, std::max(k.Radek, k.Zdroj));
    case TKrok::Nasobeni:
        return r + " := " + r + " " + z.Krat + " " + Cinitel(z, k.K);
    case TKrok::Deleni:
        // The elimination's pivot to one as textbooks write it; a division of the user's own as typed, so
        // that it reads back to the same step.
        if (k.Sloupec > 0)
            return r + " := " + r + DeleniCinitelem(z, k.K);
        return r + " := " + r + " / " + Delitel(z, k.K);
    case TKrok::Pricteni: {
        const bool zaporne = JeZaporne(k.K);
        const TKomplexniZlomek abs = zaporne ? k.K.Opacny() : k.K;
        const std::string nasobek = abs.JeJedna() ? std::string() : Zavorkuj(z, abs) + z.Krat;
        return r + " := " + r + " " + (zaporne ? z.Minus : std::string("+")) + " " + nasobek + Radek(z, k.Zdroj);
    }
    case TKrok::Odebrani:
        return Slovo(z, "vynecháme") + " " + r;
    }
    return {};
}

std::string DuvodKroku(const TPostup& p, size_t i)
{
    // Every elimination begins a pass; a log without one holds the user's own steps.
    if (p.Pruchody().empty())
        return "vlastní úprava";
    const TKrok k = p[i];
    switch (k.Druh) {
    case TKrok::Prohozeni: {
        // The elimination swaps every further row with a non-zero cell into the pivot row: only the first
        // of such a run finds the pivot 0.
        if (i > 0) {
            const TKrok pred = p[i - 1];
            if (pred.Druh == TKrok::Prohozeni && pred.Radek == k.Radek && pred.Sloupec == k.Sloupec)
                return "prohazujeme dál, pivotem bude poslední nenulový prvek";
        }
        return "prohazujeme, pivot je 0";
    }
    case TKrok::Nasobeni:
        return "převádíme řádek na celá čísla";
    case TKrok::Deleni:
        return k.Sloupec > 0 ? "pivot na jedničku" : "dělíme řádek";
    case TKrok::Pricteni:
        return k.Radek > k.Zdroj ? "nulujeme prvek pod pivotem" : "nulujeme prvek nad pivotem";
    case TKrok::Odebrani:
        return "odstraňujeme nulový řádek";
    }
    return {};
}

TKomplexniZlomek NasobekDeterminantu(const TKrok& k)
{
    switch (k.Druh) {
    case TKrok::Prohozeni: return TKomplexniZlomek::CreateInt(-1);
    case TKrok::Nasobeni: return k.K;
    case TKrok::Deleni: return Prevracena(k.K);
    case TKrok::Pricteni: return TKomplexniZlomek::CreateInt(1);
    case TKrok::Odebrani: return TKomplexniZlomek::CreateInt(0);
    }
    return TKomplexniZlomek::CreateInt(1);
}

std::string UcinekNaDeterminant(const TKrok& k, const TZnacky& z)
{
    const std::string det = Slovo(z, "det");
    switch (k.Druh) {
    case TKrok::Prohozeni: return det + " " + z.Krat + " " + z.Leva + z.Minus + "1" + z.Prava;
    case TKrok::Nasobeni: return det + " " + z.Krat + " " + Cinitel(z, k.K);
    case TKrok::Deleni: return det + DeleniCinitelem(z, k.K);
    case TKrok::Pricteni: return Slovo(z, "det se nemění");
    case TKrok::Odebrani: return det + " = 0";
    }
    return {};
}

std::optional<TDeterminantPostupu> DeterminantPostupu(int32_t n, const TVelorin& vysledek, const TPostup& p)
{
    if (n <= 0)
        return std::nullopt;
    try {
        return Determinant(n, vysledek, p);
    } catch (const std::exception&) {
        // a factor or the product out of range: nothing sound to state
        return std::nullopt;
    }
}

std::string NazevDeterminantu(const std::string& matice) { return matice.empty() ? "det" : "det " + matice; }

std::string TextDeterminantu(const TDeterminantPostupu& d, const std::string& matice, const TZnacky& z)
{
    const std::string det = Slovo(z, NazevDeterminantu(matice)) + " = ";
    if (d.NulovyRadek)
        return det + "0" + Slovo(z, ", úpravy daly nulový řádek");
    std::string t = det;
    if (d.Nasobek.JeJedna()) {
        t += Slovo(z, "součin diagonály");
    } else {
        // The quotient as one fraction: a divisor that is a fraction itself never reads as "1 / 1/7".
        const std::string cisla = z.Podil ? z.Podil(Cislo(z, d.SoucinDiagonaly), Cislo(z, d.Nasobek))
                                          : Cinitel(z, d.SoucinDiagonaly) + " / " + Delitel(z, d.Nasobek);
        t += Podil(z, Slovo(z, "součin diagonály"), Slovo(z, "součin činitelů úprav")) + " = " + cisla;
    }
    // Last in the line a value needs no parentheses; after the notation's own minus a mixed one keeps them.
    return t + " = " + (JeZaporne(d.Determinant) ? z.Minus + Zavorkuj(z, d.Determinant.Opacny()) : Cislo(z, d.Determinant));
}

} // namespace velorin
