#pragma once

// The free floor: the fastest exact solver for these sizes that the project
// could write, by any method and pivot rule, to show how far any solver of
// the program's problems could go. A benchmark, never part of the program.

#include "problem.h"
#include "same_tables_floor.h"

// From the entered problem (balancing included) to an optimal plan; tables
// counts the plans it went through.
FloorOutcome FreeFloor(const Problem& entered);
