// The complex-number reader with either symbol: what it accepts, both writers write, and the reader reads
// back to the same value: exactly where a fraction was written, to the digits written where a decimal was.
#include <cstdint>
#include <string>

#include "Porovnani.h"

using velorin::TKomplexniZlomek;

namespace {

bool StejnaCast(const velorin::TZlomek& a, const velorin::TZlomek& b, bool presne)
{
    if (presne)
        return a.Cela == b.Cela && a.Citatel == b.Citatel && a.Jmenovatel == b.Jmenovatel;
    return fuzz::Blizko(a.NaRealne(), b.NaRealne());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    velorin::ImaginarniZnak = (data[0] & 1) ? 'j' : 'i';
    velorin::OddelitCelouCast = (data[0] & 2) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    TKomplexniZlomek z;
    try {
        z = TKomplexniZlomek::CreateText(text);
    } catch (const velorin::Exception&) {
        return 0;
    }
    for (const bool proSoubor : {false, true}) {
        const std::string napsano = proSoubor ? z.NaTextProSoubor() : z.NaText();
        TKomplexniZlomek zpet;
        try {
            zpet = TKomplexniZlomek::CreateText(napsano);
        } catch (const velorin::Exception& e) {
            fuzz::Selhani("a written text does not read back");
        }
        // A part written as a fraction (a kind below the decimal) reads back as a fraction, a decimal one
        // as a decimal.
        const auto zlomek = [&](const velorin::TZlomek& a, const velorin::TZlomek& b) {
            return a.Typ < velorin::TypZlomku::Desetinny && b.Typ < velorin::TypZlomku::Desetinny && !proSoubor;
        };
        if (!StejnaCast(z.Re, zpet.Re, zlomek(z.Re, zpet.Re)) || !StejnaCast(z.Im, zpet.Im, zlomek(z.Im, zpet.Im)))
            fuzz::Selhani("a written text reads back to another value");
    }
    return 0;
}
