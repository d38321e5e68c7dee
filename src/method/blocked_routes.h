#pragma once

#include "big_m.h"
#include "problem.h"

// Whether some route of the problem is blocked: its cost is M.
bool HoldsBlockedRoutes(const Problem& p);

// At the optimum: whether the plan carries an amount on a blocked route.
// Then no plan avoids the blocked routes, since M is larger than anything the
// other routes can save, and the plan is no answer: it shows how little must
// go where it cannot. A basic zero on a blocked route carries nothing.
bool BlockedRouteNeeded(const Problem& p);
