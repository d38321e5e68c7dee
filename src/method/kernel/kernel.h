#pragma once

// The engine's room: what makes the loop of tables fast, seen by no view.
// It keeps
// - the cells of a row as lanes, four to a register (plan_lanes.h), as the
//   operations that read every cell take them, with no read past a row;
// - each cell's key for the smallest estimate (cell_keys.h): the cost and
//   the cell's place in one integer, the basic cells' keys above every
//   empty cell's, so that the scan is one lane-wise minimum without a
//   branch, with one fallback for values the keys cannot hold;
// - the basis as a tree of rows and columns kept from table to table, each
//   subtree a set of bits (kept_tree.h), so that a step touches only the
//   part the leaving cell cuts off;
// - the basic cells of each row and column as bits (basis_bits.h);
// - the one dispatch on a table's shape (shape.h).
// It includes nothing of the method but the problem state and big_m.h
// (checked by includes_below.cmake).
#include "basis_bits.h"
#include "cell_keys.h"
#include "kept_tree.h"
#include "plan_lanes.h"
#include "shape.h"
