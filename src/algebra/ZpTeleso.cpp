/*
 * Decides whether a number may be the order of a field and carries exact values into Z_p. A typed
 * text and an exact cell both end in Podil, which reduces numerator and denominator modulo p and
 * multiplies by the inverse. ZpZVelorin converts cell by cell and adds the position to a refusal,
 * while OverZpVelorin converts nothing and only checks. Refusals are thrown as ENelze.
 */
#include "algebra/ZpTeleso.h"

#include <flint/fmpz.h>
#include <flint/ulong_extras.h>

#include "matrix/ZpBunky.h"
#include "numbers/VelkyZlomek.h"

namespace velorin {

namespace {

std::string Bunka(int32_t r, int32_t s)
{
    return "Buňka v řádku " + std::to_string(r + 1) + ", sloupci " + std::to_string(s + 1);
}

// a / b in Z_p for exact integers a, b.
TKomplexniZlomek Podil(const fmpz_t a, const fmpz_t b, uint32_t p)
{
    // The floor remainder is never negative, so -1 modulo 7 is 6. Zero means that p divides b,
    // which covers b = 0 too: "1/0" is refused here. Example: 1/2 over Z_7 is 1 times 4, since 2·4
    // = 8 = 1.
    const uint64_t jm = fmpz_fdiv_ui(b, p);
    if (jm == 0) {
        char* t = fmpz_get_str(nullptr, 10, b);
        const std::string text = t;
        flint_free(t);
        throw ENelze(text + " není v " + NazevTelesa(p) + " invertibilní");
    }
    return ZpBunka(ZpSoucin(fmpz_fdiv_ui(a, p), ZpPrevracena(jm, p), p));
}

// "[sign]digits" or "[sign]digits/digits" with any number of digits; false for another text.
bool CeleNeboZlomek(const std::string& t, fmpz_t a, fmpz_t b)
{
    size_t i = 0;
    bool zaporne = false;
    // The typographic minus takes more than one byte, so it is matched as a string and skipped by
    // its full length.
    if (t.starts_with("−")) {
        zaporne = true;
        i = std::string("−").size();
    } else if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        zaporne = t[0] == '-';
        i = 1;
    }
    // Only the first slash splits the text. A second one, or a sign after the slash, stays in the
    // denominator and fails the digit test below; "3/" fails because its denominator is empty.
    const size_t lomitko = t.find('/', i);
    const std::string citatel = t.substr(i, lomitko == std::string::npos ? std::string::npos : lomitko - i);
    const std::string jmenovatel = lomitko == std::string::npos ? "1" : t.substr(lomitko + 1);
    for (const std::string& c : {citatel, jmenovatel})
        if (c.empty() || c.find_first_not_of("0123456789") != std::string::npos)
            return false;
    // The results of the two conversions are not tested: both strings are known to be non-empty
    // and all digits by now.
    fmpz_set_str(a, citatel.c_str(), 10);
    fmpz_set_str(b, jmenovatel.c_str(), 10);
    if (zaporne)
        fmpz_neg(a, a);
    return true;
}

std::string Orezany(const std::string& t)
{
    const size_t a = t.find_first_not_of(" \t");
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

} // namespace

std::string ZpravaRaduTelesa() { return "Řád tělesa musí být prvočíslo od 2 do " + std::to_string(NejvetsiModul); }

uint32_t OverPrvocislo(int64_t p)
{
    if (p < 2 || p > NejvetsiModul)
        throw ENelze(ZpravaRaduTelesa());
    // The range test above has already made the casts to unsigned types lossless.
    if (!n_is_prime(uint64_t(p))) {
        n_factor_t f;
        n_factor_init(&f);
        n_factor(&f, uint64_t(p), 1);
        throw ENelze("Číslo " + std::to_string(p) + " není prvočíslo, je dělitelné " + std::to_string(f.p[0]));
    }
    return uint32_t(p);
}

TKomplexniZlomek ZpZBunky(const TKomplexniZlomek& b, uint32_t p)
{
    // Reals go first: the steps below need an exact quotient.
    if (b.Re.Typ == TypZlomku::Realny || b.Im.Typ == TypZlomku::Realny)
        throw ENelze("Reálné číslo nemá v " + NazevTelesa(p) + " obraz");
    if (!b.Im.JeNula())
        throw ENelze("V " + NazevTelesa(p) + " nejsou imaginární čísla");
    vnitrni::TRacionalni q;
    vnitrni::NaZlomek(b.Re, q.q);
    return Podil(fmpq_numref(q.q), fmpq_denref(q.q), p);
}

TKomplexniZlomek ZpZTextu(const std::string& text, uint32_t p)
{
    // Whole numbers and fractions are read straight into FLINT integers, so their length is not
    // limited; other texts, such as "0,5", go through CreateText. Example: "-3/4" over Z_7 has
    // numerator 4 and the inverse of 4 is 2, so the cell is 8 modulo 7 = 1.
    const std::string t = Orezany(text);
    vnitrni::TCele a, b;
    if (CeleNeboZlomek(t, a.x, b.x))
        return Podil(a.x, b.x, p);
    return ZpZBunky(TKomplexniZlomek::CreateText(t), p);
}

TVelorin ZpZVelorin(const TVelorin& A, uint32_t p)
{
    TVelorin B = TVelorin::Create(A.PocetRadku, A.PocetSloupcu, A.Nazev);
    B.JeSoustava = A.JeSoustava;
    B.Modul = p;
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s) {
            // ZpZBunky knows the value but not its place, so its message is caught and thrown
            // again with the row and column in front. B is local, so a refusal leaves no
            // half-converted matrix behind.
            try {
                B.Prvky[r][s] = ZpZBunky(A.Prvky[r][s], p);
            } catch (const ENelze& e) {
                throw ENelze(Bunka(r, s) + " nejde převést do " + NazevTelesa(p) + ": " + e.what());
            }
        }
    return B;
}

void OverZpVelorin(const TVelorin& A, uint32_t p)
{
    for (int32_t r = 0; r < A.PocetRadku; ++r)
        for (int32_t s = 0; s < A.PocetSloupcu; ++s) {
            if (!JePrvkemZp(A.Prvky[r][s], p))
                throw ENelze(Bunka(r, s) + " není prvkem " + NazevTelesa(p));
        }
}

} // namespace velorin
