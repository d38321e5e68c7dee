#pragma once

#include "answer_field.h"
#include "problem.h"

// How many characters an answer that may hold M takes in a problem with
// blocked routes: as many as the widest value of its kind that problem can
// produce. 0 for a problem without them, whose fields take digits as they
// always have.

// A potential or an estimate: an alternating sum of at most ten costs, so
// at most five of them M's (and no more than the problem's blocked routes)
// and a constant within five times the largest other cost: -5M+49995 at
// most, nine characters.
int PotentialCharacters(const Problem& p);
// The objective of the balanced problem p: every amount may stand on a
// blocked route and on the largest other cost, 4999995M+49994950005 at most
// (-4999995M+49994950005 for the largest profit).
int ObjectiveCharacters(const Problem& p);

// Whether a field of that many characters fits in the columns its place
// has; where it does not, the answer stands on row 1 after its question.
inline bool FitsItsPlace(const AnswerPlace& place, int columns) {
    return place.characters <= columns;
}
