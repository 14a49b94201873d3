#!/usr/bin/env bash
# Photographs the program's menus, tool bars, pop-up menus, hints and dialogs, the same way every time, so
# that two builds can be compared pixel for pixel with porovnej.sh (see README.md beside this script).
#
# Usage: tools/snimky/snimky.sh <build folder> <output folder>
#
# The program runs on an X server of its own (Xvfb, 1000 x 680 x 24 at 96 dpi, on a free display that the
# server picks itself), without a window manager, with an empty HOME and nothing else of the caller's
# environment, so that no saved setting or window position reaches it. Nothing random is used: the
# matrices are typed. Every picture is the whole screen, taken once the screen stops changing.
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "Použití: $0 <složka sestavení> <složka snímků>" >&2
  exit 2
fi
program="$(realpath "$1")/velorin2"
if [ ! -x "$program" ]; then
  echo "Program $program neexistuje." >&2
  exit 2
fi
mkdir -p "$2"
vystup="$(realpath "$2")"
# Pictures of an earlier run would hide one that this run failed to take.
rm -f "$vystup"/[0-9][0-9]-*.png

tmp="$(mktemp -d)"
xvfb=""
pid=""
uklid() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap uklid EXIT
chyba() {
  echo "snimky: $*" >&2
  if [ -s "$tmp/program.log" ]; then
    echo "--- výstup programu:" >&2
    cat "$tmp/program.log" >&2
  fi
  exit 1
}

# ---- the X server: it writes the number of the display it took once it accepts clients ----
Xvfb -displayfd 5 -screen 0 1000x680x24 -dpi 96 -nolisten tcp 5>"$tmp/displej" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ "$(wc -l <"$tmp/displej")" -ge 1 ] && break
  sleep 0.1
done
[ "$(wc -l <"$tmp/displej")" -ge 1 ] || { cat "$tmp/xvfb.log" >&2; chyba "Xvfb se nespustil."; }
export DISPLAY=":$(head -1 "$tmp/displej")"

# ---- the program, with a fresh HOME (its settings live in HOME/.config) and no XDG_* variables ----
mkdir "$tmp/home"
env -i HOME="$tmp/home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 TZ=UTC QT_QPA_PLATFORM=xcb \
  "$program" >"$tmp/program.log" 2>&1 &
pid=$!
okno=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velorin 2$' | head -1) \
  || chyba "Hlavní okno se neukázalo."
xdotool windowmove --sync "$okno" 0 0 windowsize --sync "$okno" 1000 680

# ---- input ----
klavesy() { xdotool key --delay 100 "$@"; sleep 0.4; }
pis() { xdotool type --delay 60 -- "$1"; sleep 0.2; }
mys() { xdotool mousemove --sync "$1" "$2"; sleep 0.4; }
klik() { mys "$1" "$2"; xdotool click "${3:-1}"; sleep 0.5; }
# The mouse rests where nothing reacts to it (the size grip in the corner of the status bar).
odloz() { mys 999 679; }
# Without a window manager nobody gives the focus back when a box closes.
hlavni() { xdotool windowfocus --sync "$okno"; sleep 0.3; }
# A click on the status bar closes every open menu without doing anything else.
zavri() { klik 500 669; odloz; }

# The program's visible top-level windows without the pop-ups, topmost first, as lines "id title".
okna_programu() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*("velorin2" .*/\1/p'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: no' || continue
    echo "$((id)) $(xdotool getwindowname "$id")"
  done
}
# Waits for the window that the last action opened over the main window and gives it the focus; sets
# $dialog. Found by being there, not by its title, so that a changed title shows in the pictures.
cekej_na_dialog() {
  local id titulek
  for _ in $(seq 200); do
    while read -r id titulek; do
      if [ "$id" != "$okno" ]; then
        dialog=$id
        xdotool windowfocus --sync "$dialog"
        sleep 0.3
        return
      fi
    done < <(okna_programu)
    sleep 0.1
  done
  chyba "Žádné okno se neotevřelo (snímek $((cislo + 1)))."
}
# Closes $dialog by Esc and waits until it is gone.
zrus_dialog() {
  xdotool windowfocus --sync "$dialog"
  klavesy Escape
  for _ in $(seq 100); do
    okna_programu | grep -q "^$dialog " || { hlavni; return; }
    sleep 0.1
  done
  chyba "Okno $dialog se nezavřelo."
}
# Answers the input box titled $1 with $2 (to build the matrices, not to photograph them).
odpovez() {
  local w
  w=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | tail -1) || chyba "Okno „$1“ se neukázalo."
  xdotool windowfocus --sync "$w"
  sleep 0.3
  xdotool key ctrl+a
  pis "$2"
  klavesy Return
}
# Types the cells row by row from the current one: Tab moves on, Return commits the last one and leaves
# no cell editor (and so no blinking text cursor) open.
vypln() {
  local posledni=${!#} v
  while [ $# -gt 1 ]; do
    pis "$1"
    klavesy Tab
    shift
  done
  pis "$posledni"
  klavesy Return
}

# ---- pictures ----
# One shot of the screen: the lightest of several grabs spread over more than one blink of the text
# cursor (0,5 s on, 0,5 s off), so that the cursor, drawn darker than what is under it, never shows.
# Fails when the grabs came too far apart to be sure that one of them saw the cursor off.
zachyt() {
  local cil=$1 zacatek posledni ted n=0
  rm -f "$tmp"/zaber-*.miff
  zacatek=$(date +%s%N)
  posledni=$zacatek
  while :; do
    ted=$(date +%s%N)
    [ $(((ted - posledni) / 1000000)) -le 400 ] || return 1
    posledni=$ted
    import -window root "$tmp/zaber-$n.miff"
    n=$((n + 1))
    [ $(((ted - zacatek) / 1000000)) -lt 1100 ] || break
    sleep 0.15
  done
  convert "$tmp"/zaber-*.miff -evaluate-sequence max "$cil"
}
# The shot with a strip below it naming the program's windows, topmost first: without a window manager
# no title bar shows a dialog's title, and the title is part of what is compared.
s_titulky() {
  local titulky
  titulky=$(okna_programu | cut -d' ' -f2- | paste -sd'|' | sed 's/|/  |  /g; s/%/%%/g')
  convert "$1" \( -size 1000x22 xc:white -font DejaVu-Sans -pointsize 12 -fill black -gravity west \
    -annotate +6+0 "Okna: $titulky" \) -append -strip "$2"
}
# Saves the screen as NN-$1.png once two shots in a row are the same (menus, submenus and tool tips open
# after delays of their own; a busy machine draws late).
cislo=0
snimek() {
  local jmeno pocet
  cislo=$((cislo + 1))
  jmeno=$(printf '%02d-%s.png' "$cislo" "$1")
  sleep 0.5
  rm -f "$tmp/predchozi.png"
  for _ in $(seq 8); do
    zachyt "$tmp/obrazovka.png" || continue
    s_titulky "$tmp/obrazovka.png" "$tmp/zaber.png"
    if [ -e "$tmp/predchozi.png" ]; then
      pocet=$(compare -metric AE "$tmp/predchozi.png" "$tmp/zaber.png" null: 2>&1 || true)
      if [ "$pocet" = 0 ]; then
        mv "$tmp/zaber.png" "$vystup/$jmeno"
        echo "$jmeno"
        return
      fi
    fi
    mv "$tmp/zaber.png" "$tmp/predchozi.png"
  done
  chyba "Obrazovka se pro $jmeno neustálila."
}

# ---- where things are: the menu bar at y = 8, menu items 22 pixels apart, the tool bars at y = 33, the
# expression line at y = 65, the workspace below it ----
MENU_SOUBOR=30 MENU_VELORIN=87 MENU_NASTAVENI=153 MENU_UPRAVY=216 MENU_OKNA=270 MENU_NAPOVEDA=331
TB_NOVA=22 TB_NOVA_SIPKA=42 TB_OTEVRIT=61 TB_ZPET=193 TB_KASKADNE=250
TB_NAHODNE=342 TB_NAHODNE_SOUSTAVA=367 TB_PARAMETRY=398 TB_TRANSPONOVAT=423 TB_INVERZNI=448 TB_OPACNA=473
TB_NASOBIT_K=498 TB_HORNI=523 TB_DOLNI=548 TB_DIAGONALNI=573 TB_JEDNOTKOVA=598
TB_SCITAT=630 TB_ODECITAT=655 TB_NASOBIT=680
TB_NAZEV=721 TB_RADKY_PRIDAT=771 TB_SLOUPCE_PRIDAT=821 TB_ORIZNOUT=871

# Opens the main menu at x = $1 by a click (the grid would take the accelerator keys for its cells).
menu() { hlavni; klik "$1" 8; odloz; }
# Rests the mouse on the item at ($1, $2) of an open menu: its submenu opens, its hint shows.
na_polozku() { mys "$1" "$2"; }

# Every main menu and submenu as it stands now; $1 names the state, $2 = ano where the Velorin menu is
# enabled (disabled, it does not open).
vsechna_menu() {
  local stav=$1 s_velorin=$2
  menu $MENU_SOUBOR;        snimek "$stav-menu-soubor"
  na_polozku 100 29;        snimek "$stav-menu-soubor-nova"
  zavri
  if [ "$s_velorin" = ano ]; then
    menu $MENU_VELORIN;     snimek "$stav-menu-velorin"
    na_polozku 140 73;      snimek "$stav-menu-velorin-radky"
    na_polozku 140 95;      snimek "$stav-menu-velorin-sloupce"
    na_polozku 140 141;     snimek "$stav-menu-velorin-vyplnit-nahodne"
    na_polozku 330 141;     snimek "$stav-menu-velorin-vyplnit-nahodne-soustava"
    zavri
  fi
  menu $MENU_NASTAVENI;     snimek "$stav-menu-nastaveni"
  na_polozku 200 29;        snimek "$stav-menu-nastaveni-vypocet"
  na_polozku 200 51;        snimek "$stav-menu-nastaveni-imaginarni"
  na_polozku 200 73;        snimek "$stav-menu-nastaveni-zpravy"
  na_polozku 200 95;        snimek "$stav-menu-nastaveni-zlomky"
  zavri
  menu $MENU_UPRAVY;        snimek "$stav-menu-upravy";   zavri
  menu $MENU_OKNA;          snimek "$stav-menu-okna";     zavri
  menu $MENU_NAPOVEDA;      snimek "$stav-menu-napoveda"; zavri
}

# The tool tip and the status bar hint once the mouse has rested on the tool button at x = $1.
hint_tlacitka() { hlavni; mys "$1" 33; sleep 1; snimek "$2"; odloz; }
# The status bar hint of the item at ($2, $3) of the main menu at x = $1.
hint_polozky() { menu "$1"; na_polozku "$2" "$3"; snimek "$4"; zavri; }
# The drop-down menu of the tool button at x = $1.
rozbal() { hlavni; klik "$1" 33; odloz; snimek "$2"; zavri; }
# The pop-up menu of what lies at ($1, $2).
popup() { hlavni; klik "$1" "$2" 3; odloz; snimek "$3"; zavri; }
# The dialog that the tool button at x = $1 opens.
dialog_tlacitka() { hlavni; klik "$1" 33; cekej_na_dialog; odloz; snimek "$2"; zrus_dialog; }
# The dialog that the item at ($2, $3) of the main menu at x = $1 opens.
dialog_menu() { menu "$1"; klik "$2" "$3"; cekej_na_dialog; odloz; snimek "$4"; zrus_dialog; }

# ==== the empty frame: no window, the matrix commands disabled ====
hlavni; odloz
snimek prazdny-ramec
vsechna_menu prazdny ne
rozbal $TB_NOVA_SIPKA prazdny-rozbalit-nova
hint_tlacitka $TB_NOVA prazdny-hint-nova
hint_tlacitka $TB_OTEVRIT prazdny-hint-otevrit
hint_tlacitka $TB_TRANSPONOVAT prazdny-hint-transponovat
hint_polozky $MENU_SOUBOR 100 51 prazdny-hint-menu-otevrit
dialog_menu $MENU_NAPOVEDA 360 53 prazdny-dialog-o-aplikaci

# ==== one matrix window: A, 3 x 3, typed ====
hlavni
klavesy ctrl+n
odpovez "Počet řádků" 3
odpovez "Počet sloupců" 3
hlavni
vypln 2 -1 0 1/2 3 4 5 6 -7
odloz
snimek matice
vsechna_menu matice ano
rozbal $TB_NOVA_SIPKA matice-rozbalit-nova
rozbal $TB_NAHODNE matice-rozbalit-nahodne
hint_tlacitka $TB_NAHODNE matice-hint-nahodne
hint_tlacitka $TB_NAHODNE_SOUSTAVA matice-hint-nahodne-soustava
hint_tlacitka $TB_PARAMETRY matice-hint-parametry
hint_tlacitka $TB_TRANSPONOVAT matice-hint-transponovat
hint_tlacitka $TB_ZPET matice-hint-zpet
hint_tlacitka $TB_KASKADNE matice-hint-kaskadne
hint_tlacitka $TB_SCITAT matice-hint-scitat
hint_tlacitka $TB_ORIZNOUT matice-hint-oriznout
hint_polozky $MENU_SOUBOR 100 51 matice-hint-menu-otevrit
hint_polozky $MENU_VELORIN 140 231 matice-hint-menu-inverzni
hint_polozky $MENU_VELORIN 140 479 matice-hint-menu-radkova-uprava
# The grid's pop-up, on a cell (which the right click makes current) and on the column header.
popup 150 182 matice-popup-mrizka
popup 143 134 matice-popup-zahlavi
# The operation dialogs: one matrix, two matrices, the constant, the row operation, and the others of the
# Velorin menu and the tool bars.
dialog_tlacitka $TB_OPACNA matice-dialog-opacna
dialog_tlacitka $TB_TRANSPONOVAT matice-dialog-transponovana
dialog_tlacitka $TB_INVERZNI matice-dialog-inverzni
dialog_tlacitka $TB_HORNI matice-dialog-horni
dialog_tlacitka $TB_DOLNI matice-dialog-dolni
dialog_tlacitka $TB_DIAGONALNI matice-dialog-diagonalni
dialog_tlacitka $TB_JEDNOTKOVA matice-dialog-jednotkova
dialog_tlacitka $TB_ORIZNOUT matice-dialog-oriznout
dialog_tlacitka $TB_SCITAT matice-dialog-scitani
dialog_tlacitka $TB_ODECITAT matice-dialog-odcitani
dialog_tlacitka $TB_NASOBIT matice-dialog-nasobeni
dialog_tlacitka $TB_NASOBIT_K matice-dialog-konstanta
dialog_menu $MENU_VELORIN 140 479 matice-dialog-radkova-uprava
dialog_tlacitka $TB_NAZEV matice-dialog-nazev
dialog_tlacitka $TB_RADKY_PRIDAT matice-dialog-pridat-radky
dialog_tlacitka $TB_SLOUPCE_PRIDAT matice-dialog-pridat-sloupce
dialog_menu $MENU_SOUBOR 100 139 matice-dialog-export
# The rank and determinant panel, and the pop-up of its determinant.
hlavni; klik $TB_PARAMETRY 33; odloz
snimek matice-panel
popup 335 179 matice-popup-determinant

# ==== a system window over it: B, 3 unknowns, typed, active ====
menu $MENU_SOUBOR; na_polozku 100 29; klik 250 51
odpovez "Počet neznámých" 3
hlavni
vypln 1 2 -1 3 2 0 1 4 0 1 3 5
odloz
snimek soustava
vsechna_menu soustava ano
rozbal $TB_NAHODNE soustava-rozbalit-nahodne
rozbal $TB_NAHODNE_SOUSTAVA soustava-rozbalit-nahodne-soustava
hint_tlacitka $TB_NAHODNE_SOUSTAVA soustava-hint-nahodne-soustava
hint_polozky $MENU_VELORIN 140 433 soustava-hint-menu-reseni
popup 170 209 soustava-popup-mrizka
popup 170 162 soustava-popup-zahlavi
dialog_tlacitka $TB_HORNI soustava-dialog-horni
dialog_tlacitka $TB_NASOBIT soustava-dialog-nasobeni
dialog_menu $MENU_VELORIN 140 479 soustava-dialog-radkova-uprava
hlavni; klik $TB_PARAMETRY 33; odloz
snimek soustava-panel
# ==== the windows that answer a matrix beside it: C, 4 x 4, typed, its determinant by expansion ====
# Drags the bottom right corner at ($1, $2) of a window in the workspace up to the left as far as the window
# lets it: the smallest size it allows.
zmensi() { mys "$1" "$2"; xdotool mousedown 1; sleep 0.3; mys 40 110; xdotool mouseup 1; sleep 0.5; odloz; }
menu $MENU_SOUBOR; na_polozku 100 29; klik 250 29
odpovez "Počet řádků" 4
odpovez "Počet sloupců" 4
hlavni
vypln 1 0 2 -1 3 0 0 5 2 1 4 -3 1 0 5 0
odloz
menu $MENU_VELORIN;       na_polozku 140 569; snimek zpravy-menu-velorin-determinanty
na_polozku 140 591;       snimek zpravy-menu-velorin-rovnice
na_polozku 140 613;       snimek zpravy-menu-velorin-rozklady
na_polozku 140 635;       snimek zpravy-menu-velorin-podprostory
na_polozku 140 569; klik 380 514; odloz
snimek zprava-rozvoj
zmensi 969 644;           snimek zprava-rozvoj-nejmensi
# D, 3 x 3, typed: its Gram-Schmidt basis beside it, with the working.
menu $MENU_SOUBOR; na_polozku 100 29; klik 250 29
odpovez "Počet řádků" 3
odpovez "Počet sloupců" 3
hlavni
vypln 1 1 0 1 0 1 0 1 1
odloz
menu $MENU_VELORIN; na_polozku 140 613; klik 430 602; odloz
snimek zprava-gram-schmidt
# Its end, scrolled to by the wheel.
mys 670 400; xdotool click --repeat 20 --delay 50 5; odloz
snimek zprava-gram-schmidt-konec
# ==== the expression line: a matrix result, a value, a failure marked in the line ====
hlavni; klavesy ctrl+l; pis "X = A⁻¹·B"; klavesy Return; odloz
snimek vyraz-matice
hlavni; klavesy ctrl+l; pis "det(A − 2E)"; klavesy Return; odloz
snimek vyraz-hodnota
hlavni; klavesy ctrl+l; pis "det(A) + 2·Q"; klavesy Return; odloz
snimek vyraz-chyba
# ==== over Z_7: a new matrix, and a system of 3 equations in 3 unknowns moved to the field ====
# The prime asked for after the size, then the cells.
menu $MENU_SOUBOR; na_polozku 100 29; klik 250 80
odpovez "Počet řádků" 3
odpovez "Počet sloupců" 4
cekej_na_dialog; odloz; snimek zp-dialog-teleso
odpovez "Těleso ℤ_p" 7
hlavni
vypln 1 2 3 4 5 6 0 1 2 3 4 5
odloz
snimek zp-matice
menu $MENU_SOUBOR; na_polozku 100 29; klik 250 51
odpovez "Počet neznámých" 3
hlavni
vypln 1 2 3 4 2 0 5 1 3 6 1 2
menu $MENU_VELORIN; klik 140 501
odpovez "Těleso ℤ_p" 7
hlavni; odloz
snimek zp-soustava
menu $MENU_VELORIN; klik 140 433; odloz
snimek zp-reseni
# Its identity form with the working ("Zobrazit postup" ticked in the dialog): the steps over Z_7.
hlavni; klik $TB_JEDNOTKOVA 33; cekej_na_dialog; odloz
klik 403 313; klik 436 340; odloz
snimek zp-postup
# ==== the help: beside everything, then at its smallest ====
hlavni; klavesy F1; cekej_na_dialog; odloz
snimek napoveda
xdotool windowsize "$dialog" 560 360; sleep 0.5; odloz
snimek napoveda-nejmensi
echo "$cislo snímků v $vystup"
