#pragma once

#include "problem.h"

// Whether two entered problems are the same once their suppliers and their
// consumers are put in some order: the same counts, and an order of rows
// and of columns that makes the supplies, the demands and the costs equal.
bool SameUpToOrder(const Problem& a, const Problem& b);
