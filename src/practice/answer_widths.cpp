#include "answer_widths.h"

#include <algorithm>

#include "big_m.h"
#include "m_text.h"

namespace {

struct CostsOf {
    std::int64_t blocked = 0;
    std::int64_t largest = 0; // of the costs that are no M
};

CostsOf Costs(const Problem& p) {
    CostsOf costs;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (IsBlocked(p.C[i][j])) {
                ++costs.blocked;
            } else {
                costs.largest = std::max<std::int64_t>(costs.largest, p.C[i][j]);
            }
        }
    }
    return costs;
}

} // namespace

int PotentialCharacters(const Problem& p) {
    const CostsOf costs = Costs(p);
    if (costs.blocked == 0) {
        return 0;
    }
    const std::int64_t b = std::min(costs.blocked, MaxMCoefficient);
    const std::int64_t a = std::min(costs.largest * 5, MaxMConstant);
    return std::max(MText(BigM{-a, -b}).Width(), MText(BigM{-a, 0}).Width());
}

int ObjectiveCharacters(const Problem& p) {
    const CostsOf costs = Costs(p);
    if (costs.blocked == 0) {
        return 0;
    }
    std::int64_t total = 0;
    for (int i = 1; i <= p.Na; ++i) {
        total += p.A[i];
    }
    // For the largest profit the blocked routes are worth -M: F's M part is
    // below 0 and takes its sign too.
    return MText(BigM{costs.largest * total, p.Maximise ? -total : total}).Width();
}
