#!/usr/bin/env bash
# Makes docs/postup-latex.png: the first page of the LaTeX working of a 4 × 5 system (the identity form,
# every step), as the interop test compiles it with pdflatex. Needs texlive-latex-base and poppler-utils.
# Usage: docs/postup-latex.sh [build folder]
set -euo pipefail
build="$(realpath "${1:-build}")"
pdf="$(mktemp --suffix=.pdf)"
trap 'rm -f "$pdf"' EXIT
VELORIN_POSTUP_PDF="$pdf" "$build/test_interop" --gtest_filter='LatexPostupu.*'
pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$pdf" docs/postup-latex
