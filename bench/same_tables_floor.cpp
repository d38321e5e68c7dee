#include "same_tables_floor.h"

FloorOutcome SameTablesFloor(const Problem& entered) {
    NoFloorObserver none;
    return RunFloor(entered, none);
}
