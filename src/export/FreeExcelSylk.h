#pragma once
// Writer of one spreadsheet in the symbolic-link (SYLK) text format.
//
// Font records must stand before the cells, but which fonts are used is known only after the last
// cell. So the cells go to a temporary file while the distinct font records are collected in memory, and
// Finish assembles the final file: the fixed header, the font records, three fixed default records, the
// cells, the end record. The temporary file is the final name with the extension ".$$$" where no file has
// that name, else a name of the program's own beside it (DocasnySoubor.h); it is made exclusively, and
// only it is ever removed: an existing file is never touched.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

using TFontStyles = unsigned;
inline constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;
using TBorders = unsigned;
inline constexpr TBorders brLeft = 1, brRight = 2, brTop = 4, brBottom = 8;

class TFreeExcelS {
public:
    // Creates the temporary file and writes the fixed header to it.
    explicit TFreeExcelS(const std::string& fileName);
    // Removes the temporary file and never throws; the final file exists only after Finish.
    ~TFreeExcelS();
    TFreeExcelS(const TFreeExcelS&) = delete;
    TFreeExcelS& operator=(const TFreeExcelS&) = delete;

    // fontName indexes the table of font names; the program itself only uses 1 (Courier New CE).
    void SetFont(uint8_t fontName, int8_t fontSize, TFontStyles fontStyle);
    void SetFontStyle(TFontStyles fontStyle);
    void SetBorders(TBorders borders);
    // Rows Y and columns X count from 1. picture selects a number format of the header (0 = General).
    // Style and borders apply to every cell written until they change.
    void WriteNumber(int32_t Y, int32_t X, double value, int8_t picture);
    void WriteText(int32_t Y, int32_t X, const std::string& text);
    // Assembles the final file, replacing an existing one only when it is complete. The temporary
    // file is removed whether this succeeds or not; nothing can be written afterwards.
    void Finish();

private:
    void RebuildFormat();
    std::string FormatRecord(int32_t Y, int32_t X, int8_t picture) const;
    void Append(std::string_view records, const char* what, int32_t Y, int32_t X);
    void CloseTemp() noexcept;

    std::string FileName;
    std::string TempFileName;
    int TempStream = -1;
    std::string cekajici_;  // records not yet handed to the temporary file
    std::vector<std::string> Fonts;
    int32_t FontRef = 0;
    uint8_t FontName = 1;
    int32_t FontSize = 10;
    TFontStyles FontStyle = 0;
    TBorders Borders = 0;
    std::string AlignText;
    std::string BorderText;
};

} // namespace velorin
