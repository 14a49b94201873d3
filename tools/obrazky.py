#!/usr/bin/env python3
"""Draws the program's pictures and renders them to the PNG files under src/app/resources.

Every picture of the shared list is drawn on a 16 x 16 grid in SVG and rendered at 16 and 32 pixels,
so both sizes are crisp: shapes sit on whole pixels, lines of one pixel on half-pixel centres.
The program icon and the background picture of the frame are drawn here as well.

Needs python3 and rsvg-convert (Debian: librsvg2-bin). The build itself needs neither: the PNG files
it writes are committed.

    tools/obrazky.py            render everything into src/app/resources
    tools/obrazky.py --sheet F  render also the contact sheet of the picture list into F
"""
import argparse
import base64
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
RES = ROOT / "src" / "app" / "resources"

# One palette for the whole list.
INK = "#27313d"        # outlines, brackets, text
PAPER = "#ffffff"
PAPER2 = "#cbd5e2"     # faint cells: zeros
GRIDL = "#8d9bb0"      # grid lines
BLUE = "#2a6fd6"
BLUE_L = "#b9d3f7"
GREEN = "#23954a"
GREEN_L = "#bfe8c8"
RED = "#d43a2f"
RED_L = "#f7c4bf"
ORANGE = "#e67e17"
ORANGE_L = "#fbd9b0"
YELLOW = "#f6c431"
PURPLE = "#8647c6"
GREY = "#6c7886"

# ---------------------------------------------------------------- drawing helpers (16 x 16 grid)


def rect(x, y, w, h, fill):
    """Fills whole pixels x .. x+w-1, y .. y+h-1."""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'


def box(x, y, w, h, fill, stroke=INK, r=0):
    """A filled box whose one-pixel outline lies on the pixels x .. x+w-1, y .. y+h-1."""
    f = fill or "none"
    rr = f' rx="{r}"' if r else ""
    return (f'<rect x="{x + .5}" y="{y + .5}" width="{w - 1}" height="{h - 1}"{rr} fill="{f}" '
            f'stroke="{stroke}" stroke-width="1"/>')


def line(x1, y1, x2, y2, color=INK, width=1, cap="square", dash=None):
    """A line through the centres of the pixels (x1, y1) and (x2, y2)."""
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<line x1="{x1 + .5}" y1="{y1 + .5}" x2="{x2 + .5}" y2="{y2 + .5}" stroke="{color}" '
            f'stroke-width="{width}" stroke-linecap="{cap}"{d}/>')


def path(d, fill="none", stroke=None, width=1, join="round", cap="round"):
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="{join}" stroke-linecap="{cap}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}/>'


def circle(cx, cy, r, fill, stroke=None, width=1):
    s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s}/>'


# A pixel font of 3 x 5 cells: legible at 16 px, and at 32 px the same shapes twice as large.
FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"],
    "5": ["###", "#..", "##.", "..#", "##."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "k": ["#..", "#.#", "##.", "#.#", "#.#"],
    "i": ["#", ".", "#", "#", "#"],
    "-": ["...", "...", "###", "...", "..."],
    "+": ["...", ".#.", "###", ".#.", "..."],
    ",": ["..", "..", "..", ".#", "#."],
    "/": ["..#", "..#", ".#.", "#..", "#.."],
}


def text(s, x, y, color=INK, halo=None):
    """Writes `s` in the pixel font with its top-left corner at (x, y); one blank column between glyphs.
    A halo outlines the glyphs in another colour so they read on any background."""
    cells = []
    cx = x
    for ch in s:
        g = FONT[ch]
        for row, bits in enumerate(g):
            for col, b in enumerate(bits):
                if b == "#":
                    cells.append((cx + col, y + row))
        cx += len(g[0]) + 1
    out = []
    if halo:
        around = {(a + dx, b + dy) for a, b in cells for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        out += [rect(a, b, 1, 1, halo) for a, b in sorted(around)]
    out += [rect(a, b, 1, 1, color) for a, b in cells]
    return "".join(out)


def text_width(s):
    return sum(len(FONT[ch][0]) + 1 for ch in s) - 1


def brackets(x0, y0, x1, y1, color=INK):
    """Matrix brackets: vertical strokes in the columns x0 and x1 from row y0 to y1, serifs inwards."""
    return (path(f"M{x0 + 2} {y0 + .5}H{x0 + .5}V{y1 + .5}H{x0 + 2}", stroke=color, cap="butt", join="miter")
            + path(f"M{x1 - 1} {y0 + .5}H{x1 + .5}V{y1 + .5}H{x1 - 1}", stroke=color, cap="butt", join="miter"))


def bars(x0, y0, x1, y1, color=INK):
    """Determinant bars: plain vertical strokes, two pixels wide."""
    return rect(x0, y0, 2, y1 - y0 + 1, color) + rect(x1 - 1, y0, 2, y1 - y0 + 1, color)


def entries(xs, ys, color_of, size=2):
    """Matrix entries as small squares; color_of(row, col) gives the colour, None leaves the place empty."""
    out = []
    for r, y in enumerate(ys):
        for c, x in enumerate(xs):
            col = color_of(r, c)
            if col:
                out.append(rect(x, y, size, size, col))
    return "".join(out)


def matrix(color_of, x0=1, y0=1, x1=14, y1=14, xs=(3, 7, 11), ys=(3, 7, 11), bracket=INK):
    return brackets(x0, y0, x1, y1, bracket) + entries(xs, ys, color_of)


def small_matrix(color_of, x0=0, y0=5, bracket=INK):
    """A matrix of 11 x 11 pixels, leaving room for a sign or an exponent."""
    return matrix(color_of, x0, y0, x0 + 10, y0 + 10, (x0 + 2, x0 + 5, x0 + 8), (y0 + 2, y0 + 5, y0 + 8), bracket)


def grid(x, y, cols, rows, fill=PAPER, cw=4, ch=4, line_color=GRIDL, outline=INK):
    """A table of cols x rows cells, each cw x ch pixels with its lines."""
    w, h = cols * cw + 1, rows * ch + 1
    out = [rect(x, y, w, h, fill)]
    for c in range(1, cols):
        out.append(rect(x + c * cw, y + 1, 1, h - 2, line_color))
    for r in range(1, rows):
        out.append(rect(x + 1, y + r * ch, w - 2, 1, line_color))
    out.append(box(x, y, w, h, None, outline))
    return "".join(out)


def cells_fill(x, y, c0, r0, c1, r1, color, cw=4, ch=4):
    """Fills the inside of the cells c0..c1, r0..r1 of a grid at (x, y)."""
    return rect(x + c0 * cw + 1, y + r0 * ch + 1, (c1 - c0 + 1) * cw - 1, (r1 - r0 + 1) * ch - 1, color)


def badge_plus(cx, cy, color=GREEN):
    """A plus sign 7 x 7 with arms two pixels thick around the pixel corner (cx, cy), outlined in white."""
    d = (f"M{cx - 1} {cy - 3}h2v2h2v2h-2v2h-2v-2h-2v-2h2z")
    return path(d, fill=PAPER, stroke=PAPER, width=2, join="miter") + path(d, fill=color)


def badge_minus(cx, cy, color=RED):
    d = f"M{cx - 3} {cy - 1}h6v2h-6z"
    return path(d, fill=PAPER, stroke=PAPER, width=2, join="miter") + path(d, fill=color)


def badge_times(cx, cy, color=INK):
    d = f"M{cx - 2.5} {cy - 2.5}L{cx + 2.5} {cy + 2.5}M{cx + 2.5} {cy - 2.5}L{cx - 2.5} {cy + 2.5}"
    return path(d, stroke=PAPER, width=4, cap="square") + path(d, stroke=color, width=2, cap="square")


def star(cx, cy, r=4, fill=YELLOW):
    """The 'new' sparkle: a four-pointed star."""
    k = r * .38
    d = (f"M{cx} {cy - r}L{cx + k} {cy - k}L{cx + r} {cy}L{cx + k} {cy + k}L{cx} {cy + r}"
         f"L{cx - k} {cy + k}L{cx - r} {cy}L{cx - k} {cy - k}Z")
    return path(d, fill=fill, stroke="#9a6a00", width=1, join="miter")


def die(x, y, size=10):
    """A die showing five: an outlined rounded square with 2 x 2 pips."""
    a, m, b = x + 2, x + (size - 2) // 2, x + size - 4
    c, n, d = y + 2, y + (size - 2) // 2, y + size - 4
    return box(x, y, size, size, PAPER, ORANGE, r=1.5) + "".join(
        rect(px, py, 2, 2, INK) for px, py in [(a, c), (b, c), (m, n), (a, d), (b, d)])


def sheet(x, y, w, h, fold=3, fill=PAPER):
    """A page with a folded top-right corner."""
    x0, y0, x1, y1 = x + .5, y + .5, x + w - .5, y + h - .5
    d = f"M{x0} {y0}H{x1 - fold}L{x1} {y0 + fold}V{y1}H{x0}Z"
    corner = f"M{x1 - fold} {y0}V{y0 + fold}H{x1}"
    return path(d, fill=fill, stroke=INK, join="miter") + path(corner, stroke=INK, join="miter")


def window(x, y, w, h, title=BLUE, fill=PAPER):
    """A window: outline, a title bar two pixels high, the client area."""
    return box(x, y, w, h, fill) + rect(x + 1, y + 1, w - 2, 2, title)


def pencil(x, y):
    """A pencil from the bottom-left point (x, y) towards the top right, nine pixels long."""
    body = f"M{x + 3} {y - 1}L{x + 9} {y - 7}L{x + 11} {y - 5}L{x + 5} {y + 1}Z"
    tip = f"M{x} {y + 2}L{x + 1} {y - 1}L{x + 3} {y - 1}L{x + 5} {y + 1}L{x + 2} {y + 2}Z"
    return (path(body, fill=YELLOW, stroke=INK, join="round")
            + path(tip, fill="#f3d9ae", stroke=INK, join="round")
            + path(f"M{x + .2} {y + 1.8}l1.2 -.6", stroke=INK, width=1.4))


def arrow(d, color, width=1.5, head=None):
    """A stroked path ending in a filled arrow head (a path of its own)."""
    return path(d, stroke=color, width=width) + (path(head, fill=color) if head else "")


# ---------------------------------------------------------------- the pictures


def p_cut():
    return (path("M4.5 .5L10 10.5", stroke=GREY, width=1.6, cap="round")
            + path("M11.5 .5L6 10.5", stroke=GREY, width=1.6, cap="round")
            + circle(4.5, 12.5, 2.3, PAPER, RED, 1.6) + circle(11.5, 12.5, 2.3, PAPER, RED, 1.6)
            + rect(7, 6, 2, 2, INK))


def p_copy():
    lines = lambda x, y: "".join(rect(x + 2, y + 3 + 2 * i, 5 if i % 2 else 6, 1, GRIDL) for i in range(4))
    return sheet(1, 0, 10, 12) + lines(1, 0) + sheet(5, 4, 10, 12) + lines(5, 4)


def p_paste():
    return (box(1, 2, 12, 14, "#b98a4e", "#6d4a20", r=1) + box(4, 0, 6, 4, "#c9d1da", INK)
            + sheet(6, 5, 9, 11) + "".join(rect(8, 9 + 2 * i, 5 if i % 2 else 4, 1, GRIDL) for i in range(3)))


def p_close():
    return window(0, 1, 14, 12) + badge_times(11, 11, RED)


def floppy(x=0, y=0, color=BLUE):
    body = f"M{x + .5} {y + .5}H{x + 13}L{x + 15.5} {y + 3}V{y + 15.5}H{x + .5}Z"
    return (path(body, fill=color, stroke=INK, join="miter") + rect(x + 3, y + 1, 9, 5, PAPER)
            + rect(x + 9, y + 2, 2, 3, INK) + rect(x + 3, y + 9, 10, 6, "#dfe6ef")
            + rect(x + 5, y + 11, 6, 1, GRIDL) + rect(x + 5, y + 13, 6, 1, GRIDL))


def p_save():
    return floppy()


def p_save_as():
    return floppy() + pencil(6, 13)


def p_export():
    # A sheet of a spreadsheet and an arrow leaving it.
    return (grid(0, 2, 3, 3, PAPER, 4, 4) + cells_fill(0, 2, 0, 0, 2, 0, GREEN_L)
            + arrow("M8.5 9.5H14", ORANGE, 2, "M12 5.5L16 9.5L12 13.5Z")
            + rect(7, 7, 1, 5, PAPER))


def p_new():
    return sheet(2, 1, 11, 14) + star(11.5, 4.5, 4.5)


def p_open():
    back = "M.5 3.5H5.5L7 5H13.5V14.5H.5Z"
    front = "M.5 14.5L3.5 7.5H15.5L12.5 14.5Z"
    return path(back, fill="#d9a425", stroke="#7a5a10", join="round") + path(front, fill=YELLOW, stroke="#7a5a10", join="round")


def p_exit():
    # An open door and an arrow going out of it.
    return (box(1, 1, 9, 15, "#8d6a44", INK) + path("M1.5 1.5L7.5 3.5V15.5L1.5 15.5Z", fill="#c79a62", stroke=INK)
            + rect(5, 8, 1, 2, INK) + arrow("M8 8.5H13.5", GREEN, 2, "M12 4.5L16 8.5L12 12.5Z"))


def p_about():
    return circle(8, 8, 7.3, BLUE, "#1b4c97", 1) + rect(7, 3, 2, 2, PAPER) + rect(7, 6, 2, 6, PAPER) + rect(6, 6, 1, 1, PAPER) + rect(6, 11, 4, 1, PAPER)


def p_minimise_all():
    return window(3, 0, 12, 9) + window(0, 4, 12, 9) + rect(2, 13, 7, 2, INK) + rect(2, 14, 7, 1, INK)


def gear(cx, cy, r):
    teeth = "".join(f'<rect x="{cx - 1.5}" y="{cy - r - 1.5}" width="3" height="{2 * r + 3}" fill="{GREY}" '
                    f'transform="rotate({a} {cx} {cy})"/>' for a in (0, 45, 90, 135))
    return teeth + circle(cx, cy, r, GREY) + circle(cx, cy, r * .4, PAPER)


def p_gauss_settings():
    # A triangle, as in the triangular forms, and a gear: how they are computed.
    return path("M.5 .5H10.5L.5 10.5Z", fill=BLUE_L, stroke=BLUE, join="miter") + gear(10, 10, 4.2)


def p_messages():
    return (path("M8 .8L15.4 14.5H.6Z", fill=YELLOW, stroke="#8a6200", join="round")
            + rect(7, 5, 2, 5, INK) + rect(7, 11, 2, 2, INK))


def p_help():
    mark = "M5.5 6V5.2Q5.5 3.5 8 3.5Q10.5 3.5 10.5 5.5Q10.5 7 8 8V9.5"
    return circle(8, 8, 7.3, GREEN, "#176a33", 1) + path(mark, stroke=PAPER, width=2, cap="butt") + rect(7, 11, 2, 2, PAPER)


def p_tile_h():
    return window(0, 0, 16, 8) + window(0, 8, 16, 8, ORANGE)


def p_tile_v():
    return box(0, 1, 8, 14, PAPER) + rect(1, 2, 6, 2, BLUE) + box(8, 1, 8, 14, PAPER) + rect(9, 2, 6, 2, ORANGE)


def p_cascade():
    return window(0, 0, 10, 9, GREY) + window(3, 3, 10, 9, ORANGE) + window(6, 6, 10, 10, BLUE)


def random_fill(label, color):
    w = text_width(label)
    return die(0, 0) + text(label, 15 - w + 1, 10, color, PAPER)


def p_random_int():
    return random_fill("12", BLUE)


def p_random_frac():
    return random_fill("1/2", GREEN)


def p_random_dec():
    return random_fill("0,5", ORANGE)


def p_random_complex():
    return random_fill("1+i", PURPLE)


def system_colors(r, c):
    return ORANGE if c == 2 else BLUE


def system_matrix(x0=1, y0=1, x1=14, y1=14, xs=(3, 7, 11), ys=(3, 7, 11)):
    """An augmented matrix: the last column, the right-hand side, set apart by a line."""
    sep = (xs[1] + 2 + xs[2]) // 2
    return matrix(system_colors, x0, y0, x1, y1, xs, ys) + rect(sep, y0 + 1, 1, y1 - y0 - 1, GREY)


def p_random_system():
    return system_matrix(5, 5, 15, 15, (7, 10, 13), (7, 10, 13)) + die(0, 0)


def p_transpose():
    def col(r, c):
        if r == c:
            return GREY
        return BLUE if c > r else ORANGE
    return (small_matrix(col) + text("T", 12, 0, RED))


def p_opposite():
    return small_matrix(lambda r, c: BLUE, 5, 3) + rect(0, 7, 4, 2, RED)


def p_times_const():
    return small_matrix(lambda r, c: BLUE, 5, 3) + text("k", 0, 5, RED)


def p_upper():
    return matrix(lambda r, c: BLUE if c >= r else PAPER2)


def p_lower():
    return matrix(lambda r, c: BLUE if c <= r else PAPER2)


def p_identity():
    return (brackets(0, 0, 15, 15) + entries((2, 6, 10), (2, 6, 10), lambda r, c: None if r == c else PAPER2)
            + "".join(text("1", 2 + 4 * i, 1 + 4 * i, BLUE) for i in range(3)))


def p_fraction_display():
    # A cell with the whole part written apart from the fraction: 1 1/2.
    return (box(0, 0, 16, 16, PAPER, GRIDL) + text("1", 2, 5, INK) + text("1", 9, 1, BLUE)
            + rect(7, 7, 7, 1, INK) + text("2", 9, 9, BLUE))


def two(op):
    """Two small matrices A and B and the sign of the operation between them."""
    return (box(0, 0, 9, 9, BLUE_L, BLUE) + text("A", 3, 2, BLUE) + box(7, 7, 9, 9, ORANGE_L, ORANGE)
            + text("B", 10, 9, "#9a4f00") + op)


def p_sum():
    return two(badge_plus(12, 4))


def p_difference():
    return two(badge_minus(12, 4))


def p_product():
    return two(badge_times(12, 3.5))


def p_imaginary():
    # The two usual symbols of the imaginary unit, i and j.
    i = rect(2, 1, 2, 2, PURPLE) + rect(1, 5, 3, 2, PURPLE) + rect(2, 7, 2, 6, PURPLE) + rect(1, 13, 4, 2, PURPLE)
    j = rect(12, 1, 2, 2, PURPLE) + rect(11, 5, 3, 2, PURPLE) + rect(12, 7, 2, 7, PURPLE) + rect(9, 14, 4, 2, PURPLE) + rect(8, 13, 2, 2, PURPLE)
    return i + line(9, 2, 6, 12, GREY, 1.2, "round") + j


def p_inverse():
    return small_matrix(lambda r, c: BLUE) + text("-1", 9, 0, RED, PAPER)


def p_new_matrix():
    return small_matrix(lambda r, c: BLUE) + star(12, 4, 4)


def p_new_system():
    return system_matrix(0, 5, 10, 15, (2, 5, 8), (7, 10, 13)) + star(12, 4, 4)


def p_diagonal():
    return matrix(lambda r, c: BLUE if r == c else PAPER2)


def p_rank_det():
    return bars(0, 1, 15, 14) + entries((4, 7, 10), (3, 7, 11), lambda r, c: BLUE)


def p_select():
    return (grid(0, 0, 4, 4, PAPER) + cells_fill(0, 0, 1, 1, 2, 2, BLUE_L)
            + box(4, 4, 9, 9, None, BLUE) + path("M9 9L9 15.5L10.8 13.8L12.3 16L13.6 15.3L12.2 13L14.8 12.6Z", fill=PAPER, stroke=INK, width=1))


def p_crop():
    return (grid(2, 2, 3, 3, PAPER2) + cells_fill(2, 2, 0, 0, 1, 1, BLUE_L)
            + path("M3.5 0V11.5H15", stroke=INK, width=2, cap="butt", join="miter")
            + path("M0 3.5H11.5V16", stroke=INK, width=2, cap="butt", join="miter"))


def p_rows_add():
    return grid(0, 0, 3, 3) + cells_fill(0, 0, 0, 2, 2, 2, GREEN_L) + badge_plus(12, 12)


def p_rows_remove():
    return grid(0, 0, 3, 3) + cells_fill(0, 0, 0, 1, 2, 1, RED_L) + badge_minus(12, 13)


def p_cols_add():
    return grid(0, 0, 3, 3) + cells_fill(0, 0, 2, 0, 2, 2, GREEN_L) + badge_plus(12, 12)


def p_cols_remove():
    return grid(0, 0, 3, 3) + cells_fill(0, 0, 1, 0, 1, 2, RED_L) + badge_minus(12, 13)


def p_rename():
    return box(0, 3, 14, 8, PAPER) + text("AB", 2, 5, INK) + rect(10, 4, 1, 6, BLUE) + pencil(6, 14)


def turn_arrow(mirror=False):
    """A U-turn arrow: the shaft leaves the head at the top left, bends down around the right and comes back."""
    shaft = "M5 5.5H9.5Q14.5 5.5 14.5 10Q14.5 14.5 9.5 14.5H6"
    head = "M.5 5.5L6 .5V10.5Z"
    body = arrow(shaft, BLUE, 2.2, head)
    return f'<g transform="translate(16 0) scale(-1 1)">{body}</g>' if mirror else body


def p_undo():
    return turn_arrow()


def p_redo():
    return turn_arrow(mirror=True)


# The number of every picture and what it means; the main window uses them by number.
PICTURES = [
    ("vyjmout", p_cut),                      # 0  cut
    ("kopirovat", p_copy),                   # 1  copy
    ("vlozit", p_paste),                     # 2  paste
    ("zavrit", p_close),                     # 3  close the window
    ("ulozit-jako", p_save_as),              # 4  save as
    ("export", p_export),                    # 5  export to a spreadsheet
    ("nova", p_new),                         # 6  new (the submenu)
    ("otevrit", p_open),                     # 7  open
    ("ulozit", p_save),                      # 8  save
    ("konec", p_exit),                       # 9  exit
    ("o-aplikaci", p_about),                 # 10 about
    ("minimalizovat", p_minimise_all),       # 11 minimise all
    ("nastaveni-gauss", p_gauss_settings),   # 12 options of the triangular forms
    ("zpravy", p_messages),                  # 13 messages
    ("napoveda", p_help),                    # 14 help
    ("dlazdice-h", p_tile_h),                # 15 tile horizontally
    ("dlazdice-v", p_tile_v),                # 16 tile vertically
    ("kaskadne", p_cascade),                 # 17 cascade
    ("nahodne-cela", p_random_int),          # 18 random whole numbers
    ("nahodne-zlomky", p_random_frac),       # 19 random fractions
    ("nahodne-desetinna", p_random_dec),     # 20 random decimals
    ("nahodne-soustava", p_random_system),   # 21 random system
    ("transponovat", p_transpose),           # 22 transpose
    ("opacna", p_opposite),                  # 23 opposite
    ("nasobit-k", p_times_const),            # 24 multiply by a constant
    ("horni", p_upper),                      # 25 upper triangular
    ("dolni", p_lower),                      # 26 lower triangular
    ("jednotkova", p_identity),              # 27 identity
    ("zlomky", p_fraction_display),          # 28 fractions with the whole part apart
    ("scitat", p_sum),                       # 29 sum
    ("odecitat", p_difference),              # 30 difference
    ("nasobit", p_product),                  # 31 product
    ("imaginarni", p_imaginary),             # 32 imaginary symbol
    ("inverzni", p_inverse),                 # 33 inverse
    ("nova-velorin", p_new_matrix),          # 34 new matrix
    ("nova-soustava", p_new_system),         # 35 new system
    ("diagonalni", p_diagonal),              # 36 diagonal
    ("hodnost-determinant", p_rank_det),     # 37 rank and determinant
    ("nahodne-komplex", p_random_complex),   # 38 random complex numbers
    ("vybrat", p_select),                    # 39 select an area
    ("oriznout", p_crop),                    # 40 crop
    ("radky-pridat", p_rows_add),            # 41 add rows
    ("radky-odebrat", p_rows_remove),        # 42 remove rows
    ("sloupce-pridat", p_cols_add),          # 43 add columns
    ("sloupce-odebrat", p_cols_remove),      # 44 remove columns
    ("nazev", p_rename),                     # 45 rename
    ("zpet", p_undo),                        # 46 undo
    ("znovu", p_redo),                       # 47 redo
]


def svg16(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">{body}</svg>'


def render(svg, out, w, h=None):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h or w), "-o", str(out), f.name], check=True)
    finally:
        pathlib.Path(f.name).unlink()


# ---------------------------------------------------------------- the program icon and the background

ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_svg():
    """The program icon for 32 px and up: a blue tile with an exact matrix, its last entry the 2 of the name."""
    t = 'font-family="DejaVu Sans, sans-serif" font-weight="bold" text-anchor="middle"'
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#4a93ee"/><stop offset="1" stop-color="#1a4aa0"/></linearGradient></defs>'
        '<rect x="2" y="2" width="60" height="60" rx="11" fill="url(#g)" stroke="#123a80" stroke-width="1.5"/>'
        '<path d="M19 12H11V52H19M45 12H53V52H45" fill="none" stroke="#fff" stroke-width="4.5" stroke-linejoin="miter"/>'
        f'<text x="23" y="30" font-size="17" fill="#fff" {t}>1</text>'
        f'<text x="41" y="22.5" font-size="9.5" fill="#fff" {t}>1</text>'
        '<rect x="36.5" y="24.2" width="9" height="2" fill="#fff"/>'
        f'<text x="41" y="35" font-size="9.5" fill="#fff" {t}>2</text>'
        f'<text x="23" y="48.5" font-size="17" fill="#fff" {t}>0</text>'
        f'<text x="41" y="48.5" font-size="17" fill="{YELLOW}" {t}>2</text>'
        '</svg>')


def icon16_svg():
    """The same icon drawn on the 16 px grid of the picture list."""
    body = ('<rect width="16" height="16" rx="2.5" fill="#2a66c8"/>'
            + brackets(1, 1, 14, 14, PAPER) + text("1", 4, 2, PAPER) + text("0", 9, 2, PAPER)
            + text("0", 4, 9, PAPER) + text("2", 9, 9, YELLOW))
    return svg16(body)


def background_svg():
    """The 300 x 200 picture in the middle of the black frame: a dim matrix of exact values behind the name."""
    num = 'font-family="DejaVu Sans" font-size="19" fill="#4a7fd4" text-anchor="middle"'
    values = [["1", "½", "−3"], ["⅔", "0", "5i"], ["7", "−¼", "2"]]
    cells = "".join(f'<text x="{100 + 50 * c}" y="{33 + 29 * r}" {num}>{v}</text>'
                    for r, row in enumerate(values) for c, v in enumerate(row))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">'
        '<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#9cc4ff"/></linearGradient>'
        '<radialGradient id="glow" cx=".5" cy=".45" r=".5">'
        '<stop offset="0" stop-color="#123a7a" stop-opacity=".55"/><stop offset="1" stop-color="#000" stop-opacity="0"/>'
        '</radialGradient></defs>'
        '<rect width="300" height="200" fill="#000"/>'
        '<rect width="300" height="200" fill="url(#glow)"/>'
        '<path d="M80 10H68V101H80M220 10H232V101H220" fill="none" stroke="#4a7fd4" stroke-width="4"/>'
        + cells +
        '<text x="150" y="146" font-family="DejaVu Sans" font-weight="bold" font-size="38" fill="url(#t)" '
        'text-anchor="middle" stroke="#000" stroke-width="5" paint-order="stroke">Velorin <tspan fill="#f6c431">2</tspan></text>'
        '<text x="150" y="170" font-family="DejaVu Sans" font-size="14" fill="#b8c4d4" text-anchor="middle">'
        'přesná lineární algebra</text>'
        '<text x="150" y="189" font-family="DejaVu Sans" font-size="11" fill="#6f7f95" text-anchor="middle">'
        'zlomky · komplexní čísla · soustavy rovnic</text>'
        '</svg>')


def render_icon_and_background():
    (RES / "ikona").mkdir(parents=True, exist_ok=True)
    (RES / "ikona" / "velorin2.svg").write_text(icon_svg() + "\n")
    for size in ICON_SIZES:
        render(icon16_svg() if size == 16 else icon_svg(), RES / "ikona" / f"velorin2-{size}.png", size)
    render(background_svg(), RES / "pozadi.png", 300, 200)


def render_pictures():
    for size in (16, 32):
        (RES / "obrazky" / str(size)).mkdir(parents=True, exist_ok=True)
    for n, (_, draw) in enumerate(PICTURES):
        svg = svg16(draw())
        for size in (16, 32):
            render(svg, RES / "obrazky" / str(size) / f"{n:02d}.png", size)


def write_qrc():
    """The resource file: every rendered PNG under the prefix /velorin, at the path it has here."""
    files = sorted(f.relative_to(RES).as_posix() for f in RES.rglob("*.png"))
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/velorin">']
    lines += [f"    <file>{f}</file>" for f in files]
    lines += ["</qresource>", "</RCC>", ""]
    (RES / "obrazky.qrc").write_text("\n".join(lines))


def contact_sheet(out):
    """All pictures at 1x and 2x with their numbers, eight to a row."""
    per_row, cw, chh = 8, 96, 52
    rows = (len(PICTURES) + per_row - 1) // per_row
    parts = [f'<rect width="{per_row * cw}" height="{rows * chh}" fill="#f0f0f0"/>']
    for n in range(len(PICTURES)):
        x, y = (n % per_row) * cw, (n // per_row) * chh
        parts.append(f'<rect x="{x + 2}" y="{y + 2}" width="{cw - 4}" height="{chh - 4}" fill="#ffffff" stroke="#c8c8c8"/>')
        parts.append(f'<text x="{x + 8}" y="{y + 30}" font-family="DejaVu Sans" font-size="13" fill="#333">{n}</text>')
        for size, dx in ((16, 32), (32, 56)):
            data = base64.b64encode((RES / "obrazky" / str(size) / f"{n:02d}.png").read_bytes()).decode()
            parts.append(f'<image x="{x + dx}" y="{y + (chh - size) // 2}" width="{size}" height="{size}" '
                         f'href="data:image/png;base64,{data}"/>')
    w, h = per_row * cw, rows * chh
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{"".join(parts)}</svg>', out, w, h)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", help="also write the contact sheet of the picture list to this PNG")
    args = ap.parse_args()
    render_pictures()
    render_icon_and_background()
    write_qrc()
    if args.sheet:
        contact_sheet(args.sheet)


if __name__ == "__main__":
    sys.exit(main())
