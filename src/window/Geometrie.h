#pragma once
// The matrix window's geometry in pixels: the grid's cells and headers, the window fitted around them,
// the white backdrop and the rank and determinant panel. The grid, the window and the frame that fits a
// new window to its matrix all read it here.
namespace velorin::gui {

// ---- the grid ----
inline constexpr int kSirkaSloupce = 64;  // a column's default width; fitting never makes one narrower
inline constexpr int kVyskaRadku = 24;    // every row's height, the header row's included
inline constexpr int kOkrajMrizky = 16;   // the grid's left and top position in the window

// The header column: 8 pixels for every digit of the row count, and 20 more.
inline constexpr int kSirkaCislice = 8;
inline constexpr int kOkrajHlavicky = 20;
constexpr int SirkaCiselRadku(int radku)
{
    int cislic = radku < 0 ? 2 : 1;
    for (int r = radku / 10; r != 0; r /= 10)
        ++cislic;
    return kSirkaCislice * cislic + kOkrajHlavicky;
}

// ---- a new window fitted to its matrix ----
// Up to this many columns (rows) the window is made as wide (high) as the grid; a larger matrix keeps
// the window's default size and the grid fills it.
inline constexpr int kNejviceCele = 10;
inline constexpr int kMrizkaZaSloupci = 16;  // the grid's width beyond its header column and columns
inline constexpr int kMrizkaZaRadky = 12;    // the grid's height beyond its header row and rows
inline constexpr int kRamVedleMrizky = 48;   // the window's outer width beyond the grid's
inline constexpr int kRamPodMrizkou = 64;    // the window's outer height beyond the grid's

// ---- the white backdrop ----
// It starts this far from the left edge, so that the ends of the rounded frame stay visible as brackets.
inline constexpr int kLevyKrajBilo = 30;
// Its width: the window's outer width, or the panel's left edge, less this.
inline constexpr int kBiloKratsi = 60;

// ---- the rank and determinant panel ----
inline constexpr int kSirkaPanelu = 117;
inline constexpr int kVyskaPanelu = 144;           // the lowest control's bottom edge and a margin
inline constexpr int kMinSirkaMrizky = 128;        // beside the panel, room for the row numbers and one column
inline constexpr int kMrizkaPredPanelem = 32;      // shown: the grid's width is the panel's left edge less this
inline constexpr int kRamVedleMrizkyBezPanelu = 50;  // hidden again: the window's outer width beyond the grid's

// ---- the progress gauge along the bottom edge ----
inline constexpr int kVyskaUkazatele = 17;

} // namespace velorin::gui
