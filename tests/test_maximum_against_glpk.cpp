// A plan of the largest profit, on thousands of seeded random problems of
// every size, closed and open, under every rule of such a plan: the whole
// program runs each one from the entry to its final key, and its last plan
// must carry its own certificate (no estimate above 0, alfa + betta = C on
// the basic cells) and be worth the maximum that GLPK finds in exact
// arithmetic; whether another plan is worth as much is held to GLPK too.
// With blocked routes (-M), the run ships on one only where GLPK finds no
// plan without them, and then ends with "Zhabik bagit kerek".

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "big_m.h"
#include "blocked_routes.h"
#include "other_optimum.h"
#include "sense.h"
#include "support/basis_shape.h"
#include "support/first_plan_check.h"
#include "support/first_plan_rules.h"
#include "support/glpk_reference.h"
#include "support/plain_method.h"
#include "support/plan_cost.h"
#include "support/run.h"
#include "support/typed_problem.h"

namespace {

std::string Cell(int i, int j) {
    return "(" + std::to_string(i) + "," + std::to_string(j) + ")";
}

// The problem as entered, its profits to be made the largest.
Problem EnteredMaximum(const TypedProblem& t) {
    Problem p = EnteredProblem(t);
    TakeSense(p, true);
    p.BlockedRoutes = HoldsBlockedRoutes(p);
    return p;
}

// The optimal table's own certificate: a basis, its potentials, no estimate
// above 0, and F the plan's profit.
void CheckOptimalTable(const Problem& p, std::vector<std::string>& faults) {
    const BasisShape shape = ShapeOfBasis(p);
    if (shape.cells != p.Na + p.Nb - 1 || shape.cycle) {
        faults.push_back(std::to_string(shape.cells) + " basic cells, not a basis");
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] >= 0 && std::int64_t{p.alfa[i]} + p.betta[j] != p.C[i][j]) {
                faults.push_back("alfa + betta != C at basic " + Cell(i, j));
            }
            if (p.X[i][j] == Empty && Estimate(p, i, j) > 0) {
                faults.push_back("estimate " + std::to_string(Estimate(p, i, j)) + " at " +
                                 Cell(i, j) + " in the optimal table");
            }
        }
    }
    // F as a + bM: the profits of the open routes, less M for each unit on
    // a blocked one.
    std::int64_t open = 0;
    std::int64_t blocked = 0;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int64_t x = std::max(p.X[i][j], 0);
            (IsBlocked(p.C[i][j]) ? blocked : open) += IsBlocked(p.C[i][j]) ? -x : x * p.C[i][j];
        }
    }
    if (p.F != EncodeWideM(open, blocked)) {
        faults.push_back("F = " + std::to_string(p.F) + ", the plan is worth " +
                         std::to_string(open) + " and " + std::to_string(blocked) + "M");
    }
}

// Whether another plan is worth the maximum, against GLPK: the most it can
// ship on the empty cells of estimate 0.
void CheckOtherOptimum(const Problem& p, std::int64_t optimum, std::vector<std::string>& faults) {
    OtherOptimum other;
    if (!FindOtherOptimum(p, other)) {
        faults.push_back("the optimal table is not one whose uniqueness can be decided");
        return;
    }
    Matrix onZero{};
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            onZero[i][j] = p.X[i][j] == Empty && Estimate(p, i, j) == 0 ? 1 : 0;
        }
    }
    if (other.F != optimum) {
        faults.push_back("the other optimal plan is worth " + std::to_string(other.F) +
                         ", the maximum is " + std::to_string(optimum));
    }
    const std::int64_t reference = GlpkLargestOn(p, optimum, onZero, true);
    if (reference != other.largest) {
        faults.push_back("the most an optimal plan ships on the cells of estimate 0 is " +
                         std::to_string(other.largest) + ", GLPK's " + std::to_string(reference));
    }
}

// Enough keys for far more tables than any problem of this size needs; a run
// that uses them all up has not ended.
constexpr std::size_t SpareKeys = 4000;

// What is wrong with the whole program's run of the problem under the rule.
std::vector<std::string> Faults(const TypedProblem& t, FirstPlanRule rule) {
    std::vector<std::string> faults;
    const std::string entry = t.Keys();
    std::vector<std::uint8_t> keys = Keys(entry);
    keys.resize(keys.size() + SpareKeys, 'x');
    ScriptKeys script(keys);
    Console con(script);
    Problem p;
    p.Maximise = true;
    p.BlockedRoutes = EnteredMaximum(t).BlockedRoutes;
    try {
        RunProgram(p, con, nullptr, rule);
    } catch (const InputEnded&) {
        faults.push_back("the keys ran out after " + std::to_string(p.TableNo) + " tables");
        return faults;
    }
    const std::string end =
        BlockedRouteNeeded(p) ? std::string("Zhabik bagit kerek") : std::string("Sheshim tiimdi");
    if (TextAt(con.screen, 40, 1, static_cast<int>(end.size())) != end) {
        faults.push_back("the run ended without \"" + end + "\"");
    }
    if (TextAt(con.screen, 65, 2, 8) != "F -> max") {
        faults.push_back("no \"F -> max\" on the final screen");
    }
    CheckOptimalTable(p, faults);

    // The first plan by the rule, before the method completes it.
    Problem first = EnteredMaximum(t);
    NullView none;
    BalanceStep(first, none);
    BuildFirstPlan(first, rule);
    for (const std::string& fault : FirstPlanFaults(first)) {
        faults.push_back("first plan: " + fault);
    }
    // The method without the screen ends where the run ended.
    Problem quiet = EnteredMaximum(t);
    MethodOptions options;
    options.firstPlan = rule;
    if (RunMethod(quiet, none, options) != MethodEnd::Optimal || quiet.X != p.X || quiet.F != p.F ||
        quiet.TableNo != p.TableNo) {
        faults.push_back("without the screen the method ended on F = " + std::to_string(quiet.F));
    }

    const Reference ref = GlpkOptimum(t, true);
    if (!ref.solved) {
        // Every plan ships on a blocked route: so must the program's.
        if (!BlockedRouteNeeded(p)) {
            faults.push_back(ref.trouble + ", but the run ends without a blocked route");
        }
    } else if (BlockedRouteNeeded(p)) {
        faults.push_back("the run ships on a blocked route, GLPK's maximum " +
                         std::to_string(ref.optimum) + " does without");
    } else if (p.F != ref.optimum) {
        faults.push_back("F = " + std::to_string(p.F) + ", GLPK's maximum is " +
                         std::to_string(ref.optimum));
    } else {
        CheckOtherOptimum(p, ref.optimum, faults);
    }
    return faults;
}

struct Kind {
    const char* name;
    std::uint64_t seed;
    int problemsPerShape;
    int step; // the largest change SetBalance may make to one amount
    std::function<int(Draw&)> amount;
    std::function<int(Draw&, std::size_t i, std::size_t j)> profit;
};

void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

std::vector<Kind> Kinds() {
    return {
        {"Wide", 21, 30, MaxAmount, [](Draw& d) { return d.Between(0, MaxAmount); },
         [](Draw& d, std::size_t, std::size_t) { return d.Between(0, MaxCost); }},
        {"SmallTies", 22, 40, 3, [](Draw& d) { return d.Between(0, 6); },
         [](Draw& d, std::size_t, std::size_t) { return d.Between(0, 3); }},
        {"RoundAmounts", 23, 30, 10, [](Draw& d) { return 10 * d.Between(0, 4); },
         [](Draw& d, std::size_t, std::size_t) { return d.Between(0, 9); }},
        {"ManyZeroAmounts", 24, 30, 5, [](Draw& d) { return d.Chance(45) ? 0 : d.Between(1, 9); },
         [](Draw& d, std::size_t, std::size_t) { return d.Between(0, 5); }},
        {"AllProfitsZero", 25, 8, 20, [](Draw& d) { return d.Between(0, 20); },
         [](Draw&, std::size_t, std::size_t) { return 0; }},
        // Most amounts 999999 and profits near 9999: the largest F.
        {"Largest", 26, 30, MaxAmount,
         [](Draw& d) { return d.Chance(75) ? MaxAmount : d.Between(0, MaxAmount); },
         [](Draw& d, std::size_t, std::size_t) {
             return d.Chance(50) ? MaxCost : d.Between(MaxCost - 9, MaxCost);
         }},
        // Profits of 0 and 9999 only: estimates far beyond 16 bits.
        {"FarProfits", 27, 30, MaxAmount, [](Draw& d) { return d.Between(0, MaxAmount); },
         [](Draw& d, std::size_t, std::size_t) { return d.Chance(50) ? 0 : MaxCost; }},
        // The most profitable diagonal, poor cells beside it, none elsewhere:
        // long staircases of first plans whose cycles alternate.
        {"Staircase", 28, 30, 3, [](Draw& d) { return d.Between(1, 3); },
         [](Draw& d, std::size_t i, std::size_t j) {
             return j == i ? d.Between(9990, 9999) : j == i + 1 ? d.Between(0, 9) : 0;
         }},
        // Blocked routes, typed as M and worth -M: often enough that some
        // problems cannot do without one.
        {"BlockedRoutes", 29, 30, 5, [](Draw& d) { return d.Between(0, 9); },
         [](Draw& d, std::size_t, std::size_t) {
             return d.Chance(30) ? BlockedCost : d.Between(0, 9);
         }},
        {"FewBlockedRoutesWideProfits", 30, 30, MaxAmount,
         [](Draw& d) { return d.Between(0, MaxAmount); },
         [](Draw& d, std::size_t, std::size_t) {
             return d.Chance(12) ? BlockedCost : d.Between(0, MaxCost);
         }},
    };
}

class MaximumAgainstGlpk : public testing::TestWithParam<std::tuple<Kind, FirstPlanRule>> {};

// Every size from 2 x 2 to 5 x 5, closed and open both ways.
TEST_P(MaximumAgainstGlpk, EveryRunEndsOnTheMaximum) {
    const Kind& kind = std::get<0>(GetParam());
    const FirstPlanRule rule = std::get<1>(GetParam());
    Draw draw(kind.seed);
    int checked = 0;
    int failed = 0;
    for (const Balance balance : {Balance::Closed, Balance::MoreSupply, Balance::MoreDemand}) {
        for (int na = 2; na <= 5; ++na) {
            for (int nb = 2; nb <= 5; ++nb) {
                for (int k = 0; k < kind.problemsPerShape; ++k) {
                    TypedProblem t;
                    for (int i = 0; i < na; ++i) {
                        t.supplies.push_back(kind.amount(draw));
                    }
                    for (int j = 0; j < nb; ++j) {
                        t.demands.push_back(kind.amount(draw));
                    }
                    t.costs.assign(static_cast<std::size_t>(na),
                                   std::vector<int>(static_cast<std::size_t>(nb)));
                    for (std::size_t i = 0; i < t.costs.size(); ++i) {
                        for (std::size_t j = 0; j < t.costs[i].size(); ++j) {
                            t.costs[i][j] = kind.profit(draw, i, j);
                        }
                    }
                    SetBalance(t, balance, kind.step, draw);
                    const std::vector<std::string> faults = Faults(t, rule);
                    ++checked;
                    if (!faults.empty() && ++failed <= 3) {
                        std::string text = "problem " + t.Describe();
                        for (const std::string& f : faults) {
                            text += "\n  " + f;
                        }
                        ADD_FAILURE() << text;
                    }
                }
            }
        }
    }
    EXPECT_EQ(failed, 0) << "of " << checked << " problems";
}

INSTANTIATE_TEST_SUITE_P(EachKindAndRule, MaximumAgainstGlpk,
                         testing::Combine(testing::ValuesIn(Kinds()),
                                          testing::ValuesIn(AllMaximumRules)));

} // namespace
