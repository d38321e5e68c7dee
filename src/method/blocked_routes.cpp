#include "blocked_routes.h"

bool HoldsBlockedRoutes(const Problem& p) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (IsBlocked(p.C[i][j])) {
                return true;
            }
        }
    }
    return false;
}

bool BlockedRouteNeeded(const Problem& p) {
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (IsBlocked(p.C[i][j]) && p.X[i][j] > 0) {
                return true;
            }
        }
    }
    return false;
}
