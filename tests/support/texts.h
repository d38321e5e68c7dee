#pragma once

#include <cstdint>
#include <string>

#include "problem.h"

// The tests' own way of writing what they expect, apart from the program's.

inline std::string Text(std::int64_t v) {
    return std::to_string(v);
}

// "(i,j)"
inline std::string CellText(std::int64_t row, std::int64_t col) {
    return "(" + Text(row) + "," + Text(col) + ")";
}

// A value inside a formula, in parentheses when negative.
inline std::string OperandText(std::int64_t v) {
    return v < 0 ? "(" + Text(v) + ")" : Text(v);
}

// Whether (i, j) is a cell of the table that holds an amount or a basic zero.
inline bool IsBasic(const Problem& p, std::int64_t i, std::int64_t j) {
    return i >= 1 && i <= p.Na && j >= 1 && j <= p.Nb && p.X[i][j] >= 0;
}

// Row 1 from column 20 at a practice wait that asks nothing: the text, then
// "(any key)" from column 72.
inline std::string WaitingRow(const std::string& text) {
    return text + std::string(text.size() < 52 ? 52 - text.size() : 0, ' ') + "(any key)";
}

// a + bM as the screen writes it, from a value kept as a + b * base (base
// 2^17 for costs, potentials and estimates, 2^37 for objectives): M, -M,
// 2M+5, M-3; without M the plain number.
inline std::string MValueText(std::int64_t v, int baseBits = 17) {
    const std::int64_t base = std::int64_t{1} << baseBits;
    const std::int64_t b = (v + base / 2) >> baseBits;
    const std::int64_t a = v - b * base;
    if (b == 0) {
        return Text(a);
    }
    const std::string m = b == 1 ? "M" : b == -1 ? "-M" : Text(b) + "M";
    return m + (a > 0 ? "+" + Text(a) : a < 0 ? Text(a) : "");
}
inline std::string WideMValueText(std::int64_t v) {
    return MValueText(v, 37);
}
