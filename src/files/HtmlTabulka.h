#pragma once
// The cells of the first table in an HTML text, as spreadsheets and web pages put it on the clipboard,
// handed over one by one (nothing is kept per cell, so a block of any size costs only its own text).
#include <string_view>

namespace velorin {

// A cell of a pasted block. The views are valid only while the receiver's Bunka runs.
struct TVlozenaBunka {
    std::string_view Text;     // as shown
    std::string_view Hodnota;  // the typed number a spreadsheet gave it (sdval or x:num); empty when none
    std::string_view Format;   // its number format code (what sdnum has after its second ";"); empty when none
};

// What a reader of a block hands its cells to, row by row.
class TPrijemceBunek {
public:
    virtual ~TPrijemceBunek() = default;
    virtual void Bunka(const TVlozenaBunka& b) = 0;
    virtual void KonecRadku() = 0;
    // A receiver that only counts wants no texts: the HTML reader then decodes nothing.
    virtual bool ChceTexty() const { return true; }
};

// Does the text look like HTML (a tag first, or a table anywhere)?
bool JeHtml(std::string_view text);

// Hands over the rows of the first <table> (its <tr>), each the cells of its <td>/<th>: tags inside a
// cell are dropped (a line break or paragraph becomes a blank), entities decoded, runs of white space
// made one blank and trimmed. Comments, <style> and <script> are skipped; a row without cells is left
// out. Returns false when there is no row.
bool HtmlTabulka(std::string_view html, TPrijemceBunek& prijemce);

} // namespace velorin
