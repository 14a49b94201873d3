#!/usr/bin/env python3
"""SymPy, the peer of bench_spektrum: reads the operation and a whole-number matrix (one row a line) from
stdin, runs the operation once and prints the seconds it took (the start of Python and of SymPy left out)."""
import sys
import time

import sympy

lines = sys.stdin.read().split("\n")
op = lines[0].strip()
M = sympy.Matrix([[int(x) for x in line.split()] for line in lines[1:] if line.strip()])
start = time.perf_counter()
if op == "charpoly":
    M.charpoly()
elif op == "eigenvects":
    M.eigenvects()
elif op == "jordan_form":
    M.jordan_form()
else:
    sys.exit("unknown operation " + op)
print(time.perf_counter() - start)
