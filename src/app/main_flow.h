#pragma once

#include "console/console.h"
#include "state/problem.h"

// The whole run, from the first prompt to the final key.
void RunProgram(Problem& p, Console& con);

// Asks for the two counts until both lie in 2..5.
void ReadCounts(Problem& p, Console& con);
