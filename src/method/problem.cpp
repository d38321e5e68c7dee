#include "problem.h"

void ClearVector(Vector& v) {
    for (int k = 1; k <= MaxN; ++k) {
        v[k] = 0;
    }
}

void StartRun(Problem& p) {
    ClearVector(p.alfa);
    ClearVector(p.betta);
    p.TableNo = 1;
}
