#pragma once

#include <cstdint>
#include <string>

#include "big_m.h"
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

// a + bM as the program writes it, by the tests' own hand: the M term first
// (M, -M, 2M), then the constant with its sign; without M the plain number.
inline std::string MValueText(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        return Text(a);
    }
    std::string text = b == 1 ? "M" : b == -1 ? "-M" : Text(b) + "M";
    return text + (a > 0 ? "+" + Text(a) : a < 0 ? Text(a) : "");
}
// Of a cost, potential or estimate, and of an objective.
inline std::string NarrowText(std::int32_t v) {
    const BigM m = DecodeM(v);
    return MValueText(m.a, m.b);
}
inline std::string WideText(std::int64_t v) {
    const BigM m = DecodeWideM(v);
    return MValueText(m.a, m.b);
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
