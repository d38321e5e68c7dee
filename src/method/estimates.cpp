#include "estimates.h"

#include "pivot_rules.h"

std::int32_t ChooseEnteringCell(const Problem& p, std::uint8_t& row, std::uint8_t& col,
                                PivotRule rule) {
    return PolicyOf(rule).FindEntering(p, nullptr, row, col);
}
