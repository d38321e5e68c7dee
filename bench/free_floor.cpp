#include "free_floor.h"

// The program's row-minimum start, except that a fictitious consumer is
// served last in every row (its zero costs say nothing about the cost of a
// plan), then the smallest estimate on the basis tree with the guard. Of
// the starts tried this one took the least time: a least-cost start (the
// fictitious party last) saved tables but lost more in sorting the cells,
// with branches the processor could not predict, and Vogel's approximation
// saved more tables still and cost more than it saved.
FloorOutcome FreeFloor(const Problem& entered) {
    NoFloorObserver none;
    return RunFloor<FloorStart::FictitiousConsumerLast>(entered, none);
}
