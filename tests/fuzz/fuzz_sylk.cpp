// A sequence of spreadsheet writer calls driven by the input: the finished file always holds exactly the
// records the calls asked for, each on its own CR LF line, whatever the texts contain.
#include <cstdint>
#include <cstring>
#include <string>

#include "PracovniSoubor.h"
#include "Porovnani.h"
#include "export/FreeExcelSylk.h"

namespace {

// Hands out the fuzz input from the front, moving data and size together. Past the end it yields
// zero bytes and empty texts, so an input cut off anywhere still completes the call it started.
struct Vstup {
    const uint8_t* data;
    size_t size;
    uint8_t Bajt()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }
    std::string Text(size_t n)
    {
        // Clamped to what is left: asking for 8 bytes with 3 remaining gives a text of 3.
        n = std::min(n, size);
        std::string t(reinterpret_cast<const char*>(data), n);
        data += n;
        size -= n;
        return t;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto cil = (fuzz::Slozka() / "list.xls").string();
    Vstup v{data, size};
    size_t bunky = 0;
    {
        // The inner block ends the writer's life before the file is read back below.
        velorin::TFreeExcelS xls(cil);
        while (v.size > 0) {
            // Every pass takes at least this byte, so the loop ends. A remainder of 4 goes to the
            // default branch.
            switch (v.Bajt() % 5) {
            case 0: {
                const uint8_t pismo = v.Bajt() % 34;
                const auto velikost = static_cast<int8_t>(v.Bajt());
                xls.SetFont(pismo, velikost, v.Bajt() & 15);
                break;
            }
            case 1:
                xls.SetFontStyle(v.Bajt() & 15);
                break;
            case 2:
                xls.SetBorders(v.Bajt() & 15);
                break;
            case 3: {
                const int32_t Y = v.Bajt(), X = v.Bajt();
                // A short tail overwrites only the first bytes of this zero. Any bit pattern can
                // arise, NaN and infinities included.
                double x = 0;
                const std::string bajty = v.Text(sizeof x);
                std::memcpy(&x, bajty.data(), bajty.size());
                try {
                    xls.WriteNumber(Y, X, x, static_cast<int8_t>(v.Bajt() % 36));
                    // Reached only when the write did not throw, so refused cells stay out of the
                    // count.
                    ++bunky;
                } catch (const velorin::Exception&) {
                    // A refusal is accepted only when the row or the column is 0.
                    if (Y != 0 && X != 0)
                        fuzz::Selhani("a number cell was refused");
                }
                break;
            }
            default: {
                const int32_t Y = v.Bajt(), X = v.Bajt();
                // The length byte is taken first, so a text has at most 255 bytes.
                const std::string text = v.Text(v.Bajt());
                try {
                    xls.WriteText(Y, X, text);
                    ++bunky;
                } catch (const velorin::Exception&) {
                    if (Y != 0 && X != 0)
                        fuzz::Selhani("a text cell was refused");
                }
                break;
            }
            }
        }
        xls.Finish();
    }

    const std::string soubor = fuzz::Precti(cil);
    size_t zaznamyC = 0, zaznamyF = 0, konce = 0;
    size_t zacatek = 0;
    while (zacatek < soubor.size()) {
        const size_t konec = soubor.find("\r\n", zacatek);
        if (konec == std::string::npos)
            fuzz::Selhani("the file does not end with a line end");
        const std::string radek = soubor.substr(zacatek, konec - zacatek);
        // The split is at CR LF pairs only, so a stray LF stays inside its record: "a\nb\r\n"
        // yields "a\nb" and fails here.
        if (radek.find_first_of("\r\n") != std::string::npos)
            fuzz::Selhani("a lone CR or LF inside a record");
        if (radek.rfind("C;", 0) == 0)
            ++zaznamyC;
        else if (radek.rfind("F;P", 0) == 0 && radek.find(";Y") != std::string::npos)
            ++zaznamyF;
        else if (radek == "E")
            ++konce;
        zacatek = konec + 2;
    }
    // Each written cell must leave one C record and one F;P record with a ;Y field; 3 cells need 3
    // of both.
    if (zaznamyC != bunky || zaznamyF != bunky)
        fuzz::Selhani("the cell records differ from the cells written");
    // The size test comes before the subtraction, which would wrap around on a shorter file.
    if (konce != 1 || soubor.size() < 3 || soubor.compare(soubor.size() - 3, 3, "E\r\n") != 0)
        fuzz::Selhani("the file does not end with exactly one end record");
    return 0;
}
