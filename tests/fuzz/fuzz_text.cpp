// The semicolon text reader: any bytes either fail with an exception of the program or give a matrix that
// the writer saves and the reader reads back to the same values (to the digits a decimal text keeps), and
// that the exact way saves and the reader reads back to the very same exact values.
#include <cstdint>

#include "PracovniSoubor.h"
#include "Porovnani.h"
#include "files/Soubory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    velorin::ImaginarniZnak = (data[0] & 1) ? 'j' : 'i';
    const auto vstup = fuzz::Zapis("vstup.csv", data + 1, size - 1);
    velorin::TVelorin M;
    try {
        M = velorin::NactiText(vstup, "A");
    } catch (const velorin::Exception&) {
        return 0;
    }
    const auto vystup = (fuzz::Slozka() / "vystup.csv").string();
    velorin::UlozText(M, vystup);
    velorin::TVelorin zpet;
    try {
        zpet = velorin::NactiText(vystup, "A");
    } catch (const velorin::Exception&) {
        fuzz::Selhani("a saved text file does not read back");
    }
    fuzz::StejneMatice(M, zpet, false);
    // The exact way loses no exact value at all.
    velorin::UlozTextPresne(M, vystup);
    try {
        zpet = velorin::NactiText(vystup, "A");
    } catch (const velorin::Exception&) {
        fuzz::Selhani("a text saved the exact way does not read back");
    }
    fuzz::StejnePresne(M, zpet);
    return 0;
}
