#pragma once
// The cell texts of the first table in an HTML text, as spreadsheets and web pages put it on the clipboard.
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// A cell of a pasted table: its text as shown, and the typed number a spreadsheet gave it (its sdval or
// x:num value; empty when it has none).
struct TVlozenaBunka {
    std::string Text;
    std::string Hodnota;
    bool operator==(const TVlozenaBunka&) const = default;
};
using TTextovaTabulka = std::vector<std::vector<TVlozenaBunka>>;

// Does the text look like HTML (a tag first, or a table anywhere)?
bool JeHtml(std::string_view text);

// Rows of the first <table> (its <tr>), each the cells of its <td>/<th>: tags inside a cell are
// dropped (a line break or paragraph becomes a blank), entities decoded, runs of white space made one
// blank and trimmed. Comments, <style> and <script> are skipped; a row without cells is left out.
// Empty when there is no table.
TTextovaTabulka HtmlTabulka(std::string_view html);

} // namespace velorin
