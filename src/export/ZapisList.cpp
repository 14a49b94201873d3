#include "export/ZapisList.h"

#include <cmath>
#include <string>

namespace velorin {

namespace {

// One part of a value: its display text, or its value as a number. A real beyond the range of a double
// (the number cell holds no more) keeps its decimal text instead of turning into an infinity.
void Cast(TFreeExcelS& xls, int Y, int X, const TZlomek& z, bool jakoText)
{
    const double d = static_cast<double>(z.NaRealne());
    if (jakoText)
        xls.WriteText(Y, X, z.NaText());
    else if (std::isfinite(d))
        xls.WriteNumber(Y, X, d, 0);
    else
        xls.WriteText(Y, X, z.NaTextProSoubor());
}

} // namespace

void ZapisList(const TVelorin& m, const TVolby& v, TFreeExcelS& xls)
{
    const int a = v.a, n = v.n, o = v.o;
    const int R = m.PocetRadku, S = m.PocetSloupcu;

    if (n)
        xls.WriteText(1 + a, 1 + a, m.Nazev);

    if (o) {
        if (v.tucne)
            xls.SetFontStyle(fsBold);
        for (int i = 1; i <= R; ++i)
            xls.WriteNumber(a + n + 1 + i, 1 + a, i, 0);
        const int radek = a + n + 1;
        for (int j = 1; j <= S; ++j) {
            if (v.rozdelit) {
                xls.WriteText(radek, a + 2 * j, std::to_string(j) + " Re");
                xls.WriteText(radek, a + 2 * j + 1, std::to_string(j) + " Im");
            } else {
                xls.WriteNumber(radek, a + 1 + j, j, 0);
            }
        }
        // The labels of the right-hand side are written a second time, after the number, so that a reader
        // taking the records in order shows "=".
        if (m.JeSoustava) {
            if (v.rozdelit) {
                xls.WriteText(radek, a + 2 * S, "= Re");
                xls.WriteText(radek, a + 2 * S + 1, "= Im");
            } else {
                xls.WriteText(radek, a + 1 + S, "=");
            }
        }
        xls.SetFontStyle(0);
    }

    for (int i = 1; i <= R; ++i) {
        const int radek = a + n + o + i;
        for (int j = 1; j <= S; ++j) {
            const TKomplexniZlomek& z = m.Prvky[i - 1][j - 1];
            const int sloupec = v.rozdelit ? a + o + 2 * j - 1 : a + o + j;

            // b1 for the cell (its real part when split), b2 for the imaginary part.
            TBorders b1 = 0, b2 = 0;
            if (v.ramecek) {
                if (j == 1)
                    b1 |= brLeft;
                if (i == 1) {
                    b1 |= brTop;
                    b2 |= brTop;
                }
                if (i == R) {
                    b1 |= brBottom;
                    b2 |= brBottom;
                }
                if (j == S)
                    (v.rozdelit ? b2 : b1) |= brRight;
            }
            if (v.odReseni && m.JeSoustava && j == S)
                b1 |= brLeft;
            xls.SetBorders(b1);

            if (v.rozdelit) {
                Cast(xls, radek, sloupec, z.Re, v.zlomkyText);
                xls.SetBorders(b2);
                Cast(xls, radek, sloupec + 1, z.Im, v.zlomkyText);
            } else if (z.Im.JeNula()) {
                Cast(xls, radek, sloupec, z.Re, v.zlomkyText);
            } else {
                xls.WriteText(radek, sloupec, v.zlomkyText ? z.NaText() : z.NaTextProSoubor());
            }
        }
    }
}

} // namespace velorin
