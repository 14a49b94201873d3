#!/usr/bin/env bash
# Compares the pictures of two runs of snimky.sh pixel for pixel: one line per picture (its name and the
# number of differing pixels, or what is missing), then a summary. Exit status 0 only when every picture
# of either folder is in the other and no pixel differs; 1 otherwise; 2 on wrong use.
# Usage: tools/snimky/porovnej.sh <folder A> <folder B>
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "Použití: $0 <složka A> <složka B>" >&2
  exit 2
fi
a=$1
b=$2

stejne=0 ruzne=0 chybi=0
# The union of the names of both folders, each once, in order.
while IFS= read -r jmeno; do
  if [ ! -e "$a/$jmeno" ]; then
    printf '%-60s chybí v %s\n' "$jmeno" "$a"
    chybi=$((chybi + 1))
  elif [ ! -e "$b/$jmeno" ]; then
    printf '%-60s chybí v %s\n' "$jmeno" "$b"
    chybi=$((chybi + 1))
  else
    # AE counts the differing pixels; pictures of different sizes cannot be compared and differ.
    if pocet=$(compare -metric AE "$a/$jmeno" "$b/$jmeno" null: 2>&1); then
      printf '%-60s %s\n' "$jmeno" "$pocet"
      stejne=$((stejne + 1))
    elif [[ "$pocet" =~ ^[0-9][0-9.e+]*$ ]]; then
      printf '%-60s %s\n' "$jmeno" "$pocet"
      ruzne=$((ruzne + 1))
    else
      printf '%-60s nelze porovnat: %s\n' "$jmeno" "$pocet"
      ruzne=$((ruzne + 1))
    fi
  fi
done < <(find "$a" "$b" -maxdepth 1 -name '*.png' -printf '%f\n' | LC_ALL=C sort -u)

celkem=$((stejne + ruzne + chybi))
echo "Celkem $celkem snímků: $stejne stejných, $ruzne odlišných, $chybi chybějících."
if [ "$celkem" -eq 0 ]; then
  echo "Žádné snímky k porovnání." >&2
  exit 1
fi
[ $((ruzne + chybi)) -eq 0 ]
