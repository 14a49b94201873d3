#pragma once
// The export's sheet: where a matrix's name, numbering and cells go and how they look. The dialog collects
// the options; this lays the matrix out through the SYLK writer.
#include "export/FreeExcelSylk.h"
#include "matrix/uVelorin.h"

namespace velorin {

// The options of one export, taken once before the sheet is written.
struct TVolby {
    int a;  // 1 with the indent by one cell
    int n;  // 1 with the name cell
    int o;  // 1 with the numbering
    bool tucne;
    bool ramecek;
    bool odReseni;
    bool zlomkyText;
    bool rozdelit;  // real and imaginary parts in columns of their own
};

// Writes the cells of `m` to the sheet; the caller creates the writer and finishes the file.
void ZapisList(const TVelorin& m, const TVolby& v, TFreeExcelS& xls);

} // namespace velorin
