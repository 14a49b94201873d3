// The paste reader: any text either fails with an exception of the program or gives a matrix that the
// tab-separated and HTML writers hand back to the reader as the same values (to the digits a decimal
// text keeps); its LaTeX is written without failing.
#include <cstdint>
#include <string>

#include "Porovnani.h"
#include "files/Schranka.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    velorin::ImaginarniZnak = (data[0] & 1) ? 'j' : 'i';
    velorin::OddelitCelouCast = (data[0] & 2) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    velorin::TVelorin M;
    try {
        M = velorin::MaticeZTextu(text, "A");
    } catch (const velorin::Exception&) {
        return 0;
    }
    if (M.PocetRadku < 1 || M.PocetSloupcu < 1 || M.JeSoustava)
        fuzz::Selhani("a pasted block is empty or a system");
    velorin::MaticeNaLatex(M);
    for (const std::string& zapsany : {velorin::MaticeNaTsv(M), velorin::MaticeNaHtml(M)}) {
        velorin::TVelorin zpet;
        try {
            zpet = velorin::MaticeZTextu(zapsany, "A");
        } catch (const velorin::Exception&) {
            fuzz::Selhani("a written block does not paste back");
        }
        fuzz::StejneMatice(M, zpet, false);
    }
    return 0;
}
