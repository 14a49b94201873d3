// The binary matrix reader: any bytes either give the read error or a matrix that the writer saves and the
// reader reads back bit for bit, and that saves again to the same bytes.
#include <cstdint>

#include "PracovniSoubor.h"
#include "Porovnani.h"
#include "files/Soubory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto vstup = fuzz::Zapis("vstup.vl2", data, size);
    velorin::TVelorin M;
    try {
        M = velorin::NactiBinarni(vstup);
    } catch (const velorin::Exception&) {
        return 0;
    }
    const auto prvni = (fuzz::Slozka() / "prvni.vl2").string();
    const auto druhy = (fuzz::Slozka() / "druhy.vl2").string();
    velorin::UlozBinarni(M, prvni);
    const velorin::TVelorin zpet = velorin::NactiBinarni(prvni);
    fuzz::StejneMatice(M, zpet, true);
    velorin::UlozBinarni(zpet, druhy);
    if (fuzz::Precti(prvni) != fuzz::Precti(druhy))
        fuzz::Selhani("saving a matrix read back gives other bytes");
    return 0;
}
