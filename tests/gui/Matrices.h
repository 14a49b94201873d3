/*
 * Turns nested lists of cell texts into a matrix, parsing each text with the program's own
 * complex-number reader; the system variant builds the same matrix and then marks it as a system.
 */
#pragma once
// Small matrices for GUI tests, written as cell texts.
#include <initializer_list>
#include <string>

#include "matrix/uVelorin.h"

inline velorin::TVelorin MatrixOf(std::initializer_list<std::initializer_list<const char*>> rows,
                                  const std::string& name = "A")
{
    const auto m = int32_t(rows.size());
    // The first row sets the width, so at least one row is required and no later row may be
    // longer.
    const auto n = int32_t(rows.begin()->size());
    velorin::TVelorin v = velorin::TVelorin::Create(m, n, name);
    int32_t r = 0;
    for (const auto& row : rows) {
        int32_t c = 0;
        for (const char* text : row)
            v.Prvky[size_t(r)][size_t(c++)] = velorin::TKomplexniZlomek::CreateText(text);
        ++r;
    }
    return v;
}

inline velorin::TVelorin SystemOf(std::initializer_list<std::initializer_list<const char*>> rows,
                                  const std::string& name = "A")
{
    velorin::TVelorin v = MatrixOf(rows, name);
    v.NastavSoustavu(true);
    return v;
}
