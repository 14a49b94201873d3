#include "files/PresnyText.h"

#include "numbers/VelkyZlomek.h"

namespace velorin {
namespace {

// Fifteen significant digits write every whole number below 10^15 as it is: the common case, decided
// without reading the text back.
constexpr int64_t kCeleVDesetinnem = 1000000000000000;

bool ZachovanaBezCteni(const TZlomek& z)
{
    return z.Typ == TypZlomku::Realny || z.Velky || (z.Citatel == 0 && z.Cela > -kCeleVDesetinnem && z.Cela < kCeleVDesetinnem);
}

bool StejnaHodnota(const TZlomek& puvodni, const TZlomek& zpet)
{
    if (ZachovanaBezCteni(puvodni))
        return true;
    if (zpet.Typ == TypZlomku::Realny)
        return false;
    vnitrni::TRacionalni a, b;
    vnitrni::NaZlomek(puvodni, a.q);
    vnitrni::NaZlomek(zpet, b.q);
    return fmpq_equal(a.q, b.q) != 0;
}

// Whether `text` reads back to every exact value of z; a text the reader refuses keeps nothing.
bool ZpetPresne(const TKomplexniZlomek& z, const std::string& text)
{
    try {
        const TKomplexniZlomek zpet = TKomplexniZlomek::CreateText(text);
        return StejnaHodnota(z.Re, zpet.Re) && StejnaHodnota(z.Im, zpet.Im);
    } catch (const Exception&) {
        return false;
    }
}

bool BezCteni(const TKomplexniZlomek& z) { return ZachovanaBezCteni(z.Re) && ZachovanaBezCteni(z.Im); }

} // namespace

bool DesetinnyZachova(const TKomplexniZlomek& z) { return BezCteni(z) || ZpetPresne(z, z.NaTextProSoubor()); }

std::string PresnyText(const TKomplexniZlomek& z)
{
    if (BezCteni(z))
        return z.NaTextProSoubor();
    if (std::string desetinny = z.NaTextProSoubor(); ZpetPresne(z, desetinny))
        return desetinny;
    TKomplexniZlomek p = z;
    // A decimal's text is its expansion to 15 digits; as a computed value the same fields write as a fraction.
    for (TZlomek* c : {&p.Re, &p.Im})
        if (c->Typ == TypZlomku::Desetinny && !c->Velky)
            c->Typ = TypZlomku::Vypocteny;
    std::string text = p.NaText();
    if (p.Im.Typ == TypZlomku::Realny || p.Im.Velky || !p.Im.JeZaporna() || ZpetPresne(z, text))
        return text;
    // The grid writes a negative imaginary part after "-" as its opposite, which past the limit is a real; its
    // own signed text after "+i" reads back as it is.
    std::string soZnamenkem = TKomplexniZlomek::CreateParts(p.Re, TZlomek::CreateInt(true, 0)).NaText() + '+'
                              + ImaginarniZnak + p.Im.NaText();
    return ZpetPresne(z, soZnamenkem) ? soZnamenkem : text;
}

} // namespace velorin
