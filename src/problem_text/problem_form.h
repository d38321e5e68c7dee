#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "problem.h"
#include "problem_file.h"

// The problem as a form of labelled fields, one a word of its file, in the
// order of the file: whether it is one of the largest profit (Maksimum, a
// box for the word max), the counts (Na, Nb), the supplies (A1, A2, ...),
// the demands (B1, ...) and the cost of every route (A1-B1, A1-B2, ...).
// The values travel as text, one field a line; what a field may hold and
// what is wrong with it is told by the reader of problem files, word for
// word.

// The fields of a form whose counts are those of the second and third lines
// of values (the least count where one is no count), as JSON: an array of
// {"label": ..., "check": WORD} for a box that stands for the word when
// ticked, {"label": ..., "choices": [...]} for a count, {"label": ...,
// "inputmode": ...} for a value, the keyboard that suits it (one with
// letters for the costs where they may be M).
std::string FormFieldsOf(std::string_view values, bool costsTakeM);

// The values of the problem's fields, one a line.
std::string FormValuesOf(const Problem& p);

struct FormRead {
    bool ok = false;
    ProblemText text;
    std::string fault; // "A2-B3: expected a cost of 0 to 9999", when not ok
};

// The values of the fields read as the words of a problem file; a fault is
// named by its field. A field must hold one word: nothing, a blank or a
// comment in it is told as the reader tells a word missing there.
FormRead ReadProblemForm(std::string_view values);
