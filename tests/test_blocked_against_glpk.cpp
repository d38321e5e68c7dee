// Blocked routes (cost M) on seeded random problems of every size, closed and
// open, under every rule of the first plan, against GLPK in exact
// arithmetic. GLPK knows nothing of M: it is asked first for the least
// amount any plan must put on the blocked routes, and then for the least
// cost of the other routes among the plans that put no more there. Where no
// amount must go there, the program's optimum is the optimum of the problem
// without the blocked routes and carries nothing on them; where some must,
// the program says so and its F's M part is that least amount. Every run
// ends, on the screen too; the first plans take a blocked route only where
// their rule leaves nothing else open, and no other optimum uses one.

#include <gtest/gtest.h>

#include <glpk.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "big_m.h"
#include "blocked_routes.h"
#include "estimates.h"
#include "method_loop.h"
#include "other_optimum.h"
#include "screen_view.h"
#include "support/first_plan_record.h"
#include "support/first_plan_rules.h"
#include "support/plain_method.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "support/typed_problem.h"

namespace {

// ---------------------------------------------------------------------------
// GLPK on the problem as typed: the side with the larger total need not be
// used up, which is what the fictitious party stands for in the program.

struct LpAnswer {
    enum class Status { Optimal, Infeasible, Trouble } status = Status::Trouble;
    std::int64_t value = 0;
};

// The transportation LP of na x nb cells with the supplies and demands
// given: equalities where exact, else at most. objective(i, j) is a cell's
// coefficient, open(i, j) whether it may carry anything; an extra row
// sums extra(i, j) x over the cells, between low and high, when given.
struct Lp {
    int na = 0;
    int nb = 0;
    std::vector<double> supply;
    std::vector<double> demand;
    bool supplyExact = true;
    bool demandExact = true;
    bool maximise = false;
    std::function<double(int, int)> objective;
    std::function<bool(int, int)> open = [](int, int) { return true; };
    std::function<double(int, int)> extra;
    double extraLow = 0;
    double extraHigh = 0;
};

LpAnswer Solve(const Lp& lp) {
    glp_prob* prob = glp_create_prob();
    glp_set_obj_dir(prob, lp.maximise ? GLP_MAX : GLP_MIN);
    const int rows = lp.na + lp.nb + (lp.extra ? 1 : 0);
    glp_add_rows(prob, rows);
    for (int i = 0; i < lp.na; ++i) {
        const double a = lp.supply[static_cast<std::size_t>(i)];
        glp_set_row_bnds(prob, 1 + i, lp.supplyExact ? GLP_FX : GLP_UP, a, a);
    }
    for (int j = 0; j < lp.nb; ++j) {
        const double b = lp.demand[static_cast<std::size_t>(j)];
        glp_set_row_bnds(prob, 1 + lp.na + j, lp.demandExact ? GLP_FX : GLP_UP, b, b);
    }
    if (lp.extra) {
        glp_set_row_bnds(prob, rows, lp.extraLow == lp.extraHigh ? GLP_FX : GLP_DB, lp.extraLow,
                         lp.extraHigh);
    }
    glp_add_cols(prob, lp.na * lp.nb);
    std::vector<int> ia{0};
    std::vector<int> ja{0};
    std::vector<double> ar{0.0};
    for (int i = 0; i < lp.na; ++i) {
        for (int j = 0; j < lp.nb; ++j) {
            const int col = 1 + i * lp.nb + j;
            if (lp.open(i, j)) {
                glp_set_col_bnds(prob, col, GLP_LO, 0.0, 0.0);
            } else {
                glp_set_col_bnds(prob, col, GLP_FX, 0.0, 0.0);
            }
            glp_set_obj_coef(prob, col, lp.objective(i, j));
            std::vector<std::pair<int, double>> entries = {{1 + i, 1.0}, {1 + lp.na + j, 1.0}};
            if (lp.extra && lp.extra(i, j) != 0.0) {
                entries.emplace_back(rows, lp.extra(i, j));
            }
            for (const auto& [row, value] : entries) {
                ia.push_back(row);
                ja.push_back(col);
                ar.push_back(value);
            }
        }
    }
    glp_load_matrix(prob, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_OFF;
    LpAnswer answer;
    if (glp_simplex(prob, &parm) == 0) {
        const int status = glp_get_status(prob);
        if (status == GLP_NOFEAS) {
            answer.status = LpAnswer::Status::Infeasible;
        } else if (status == GLP_OPT && glp_exact(prob, &parm) == 0) {
            if (glp_get_status(prob) == GLP_NOFEAS) {
                answer.status = LpAnswer::Status::Infeasible;
            } else if (glp_get_status(prob) == GLP_OPT) {
                const double value = glp_get_obj_val(prob);
                answer.value = std::llround(value);
                if (std::fabs(value - static_cast<double>(answer.value)) < 1e-6) {
                    answer.status = LpAnswer::Status::Optimal;
                }
            }
        }
    }
    glp_delete_prob(prob);
    return answer;
}

bool IsBlockedCell(const TypedProblem& t, int i, int j) {
    return t.costs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == BlockedCost;
}

Lp TypedLp(const TypedProblem& t) {
    Lp lp;
    lp.na = static_cast<int>(t.supplies.size());
    lp.nb = static_cast<int>(t.demands.size());
    lp.supply.assign(t.supplies.begin(), t.supplies.end());
    lp.demand.assign(t.demands.begin(), t.demands.end());
    lp.supplyExact = t.TotalSupply() <= t.TotalDemand();
    lp.demandExact = t.TotalDemand() <= t.TotalSupply();
    return lp;
}

// What the exact a + bM optimum is, found without M: b the least amount on
// the blocked routes, a the least cost of the other routes given b; and
// whether the problem without its blocked routes has a plan at all.
struct Reference {
    bool solved = false;
    bool feasibleWithout = false;
    BigM optimum;
    std::string trouble;
};

Reference ReferenceOf(const TypedProblem& t) {
    Reference ref;
    Lp least = TypedLp(t);
    least.objective = [&](int i, int j) { return IsBlockedCell(t, i, j) ? 1.0 : 0.0; };
    const LpAnswer onBlocked = Solve(least);
    if (onBlocked.status != LpAnswer::Status::Optimal) {
        ref.trouble = "GLPK found no least amount on the blocked routes";
        return ref;
    }
    Lp cost = TypedLp(t);
    cost.objective = [&](int i, int j) {
        return IsBlockedCell(t, i, j)
                   ? 0.0
                   : t.costs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    };
    cost.extra = [&](int i, int j) { return IsBlockedCell(t, i, j) ? 1.0 : 0.0; };
    cost.extraLow = cost.extraHigh = static_cast<double>(onBlocked.value);
    const LpAnswer cheapest = Solve(cost);
    if (cheapest.status != LpAnswer::Status::Optimal) {
        ref.trouble = "GLPK found no least cost with that amount on the blocked routes";
        return ref;
    }
    Lp without = TypedLp(t);
    without.objective = cost.objective;
    without.open = [&](int i, int j) { return !IsBlockedCell(t, i, j); };
    const LpAnswer alone = Solve(without);
    if (alone.status == LpAnswer::Status::Trouble) {
        ref.trouble = "GLPK could not decide the problem without its blocked routes";
        return ref;
    }
    ref.feasibleWithout = alone.status == LpAnswer::Status::Optimal;
    if (ref.feasibleWithout && alone.value != cheapest.value) {
        ref.trouble = "GLPK's optimum without the blocked routes differs from its least cost";
        return ref;
    }
    ref.optimum = {cheapest.value, onBlocked.value};
    ref.solved = true;
    return ref;
}

// The largest amount an optimal plan of the balanced problem p (at its
// optimal table) ships on its empty cells of estimate 0, the blocked routes
// closed, at the optimal cost a.
std::int64_t LargestOnZeroCells(const Problem& p, std::int64_t a) {
    Lp lp;
    lp.na = p.Na;
    lp.nb = p.Nb;
    for (int i = 1; i <= p.Na; ++i) {
        lp.supply.push_back(p.A[i]);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        lp.demand.push_back(p.B[j]);
    }
    lp.maximise = true;
    lp.objective = [&](int i, int j) {
        return p.X[i + 1][j + 1] == Empty && EstimateOf(p, i + 1, j + 1) == 0 ? 1.0 : 0.0;
    };
    lp.open = [&](int i, int j) { return !IsBlocked(p.C[i + 1][j + 1]); };
    lp.extra = [&](int i, int j) {
        return IsBlocked(p.C[i + 1][j + 1]) ? 0.0 : double(p.C[i + 1][j + 1]);
    };
    lp.extraLow = -1.0;
    lp.extraHigh = static_cast<double>(a);
    const LpAnswer answer = Solve(lp);
    return answer.status == LpAnswer::Status::Optimal ? answer.value : -1;
}

// ---------------------------------------------------------------------------
// The program's run

std::string Text(BigM v) {
    return std::to_string(v.b) + "M" + (v.a < 0 ? "" : "+") + std::to_string(v.a);
}

// The plan's value counted from its cells: the amounts on blocked routes and
// the cost of the others, apart.
BigM PlanValue(const Problem& p) {
    BigM v;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const std::int64_t x = std::max(p.X[i][j], 0);
            if (IsBlocked(p.C[i][j])) {
                v.b += x;
            } else {
                v.a += x * p.C[i][j];
            }
        }
    }
    return v;
}

// Enough keys for far more tables than any of these problems needs: a run
// that uses them all up has not ended.
constexpr std::size_t SpareKeys = 3000;

void CheckScreenRun(const TypedProblem& t, FirstPlanRule rule, const Problem& quiet,
                    std::vector<std::string>& faults) {
    std::vector<std::uint8_t> keys = Keys(t.Keys());
    keys.resize(keys.size() + SpareKeys, 'x');
    ScriptKeys script(keys);
    ScreenModel last;
    script.Observe([](void* context, const ScreenModel& s,
                      std::size_t) { *static_cast<ScreenModel*>(context) = s; },
                   &last);
    Console con(script);
    Problem p;
    p.BlockedRoutes = true;
    try {
        RunProgram(p, con, nullptr, rule);
    } catch (const InputEnded&) {
        faults.push_back("on the screen the run did not end");
        return;
    }
    if (p.X != quiet.X || p.F != quiet.F || p.TableNo != quiet.TableNo) {
        faults.push_back("the screen's run ended elsewhere than the quiet one");
    }
    const bool needed = BlockedRouteNeeded(p);
    const std::string message = needed ? "Zhabik bagit kerek" : "Sheshim tiimdi";
    if (TextAt(last, 40, 1, static_cast<int>(message.size())) != message ||
        last.At(40, 1).colour != 12 || TextAt(last, 60, 1, 9) != "(any key)") {
        faults.push_back("the end's row 1 is '" + RowOf(last, 1) + "'");
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] > 0) {
                const bool alert = IsBlocked(p.C[i][j]);
                if ((last.At(layout::CellEnd(j) - 1, layout::LowerLine(i)).colour == 12) != alert) {
                    faults.push_back("the amount of (" + std::to_string(i) + "," +
                                     std::to_string(j) + ") stands in the wrong colour");
                }
            }
        }
    }
}

// The first plan takes a blocked route only where nothing else is open: the
// row minimum nothing else in the row, the least cost nothing else at all,
// Vogel's rule nothing else in the line it chose (the row or the column).
// The north-west corner ignores costs: its plan is the one of the same
// problem with every blocked route's cost 0.
void CheckFirstPlan(const TypedProblem& t, FirstPlanRule rule, std::vector<std::string>& faults) {
    Problem p = EnteredProblem(t);
    NullView none;
    BalanceStep(p, none);
    Problem unblocked = p;
    FirstPlanRecord record;
    BuildFirstPlan(p, rule, record);
    if (rule == FirstPlanRule::NorthWest) {
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                unblocked.C[i][j] = IsBlocked(p.C[i][j]) ? 0 : p.C[i][j];
            }
        }
        BuildFirstPlan(unblocked, rule);
        if (unblocked.X != p.X) {
            faults.push_back("the north-west corner's plan depends on the blocked routes");
        }
        return;
    }
    Vector restA = p.A;
    Vector restB = p.B;
    const auto openElsewhere = [&](int i, int j) {
        return restA[i] > 0 && restB[j] > 0 && !IsBlocked(p.C[i][j]);
    };
    for (int k = 0; k < record.count; ++k) {
        const Allocation& step = record.steps[static_cast<std::size_t>(k)];
        const int i = step.row;
        const int j = step.col;
        if (IsBlocked(p.C[i][j])) {
            bool inRow = false;
            bool inColumn = false;
            bool anywhere = false;
            for (int r = 1; r <= p.Na; ++r) {
                for (int c = 1; c <= p.Nb; ++c) {
                    inRow = inRow || (r == i && openElsewhere(r, c));
                    inColumn = inColumn || (c == j && openElsewhere(r, c));
                    anywhere = anywhere || openElsewhere(r, c);
                }
            }
            const bool wrong = rule == FirstPlanRule::RowMinimum  ? inRow
                               : rule == FirstPlanRule::LeastCost ? anywhere
                                                                  : inRow && inColumn;
            if (wrong) {
                faults.push_back("the first plan ships on the blocked route (" + std::to_string(i) +
                                 "," + std::to_string(j) + ") while another is open");
            }
        }
        restA[i] -= step.amount;
        restB[j] -= step.amount;
    }
}

std::vector<std::string> Faults(const TypedProblem& t, FirstPlanRule rule) {
    std::vector<std::string> faults;
    const Reference ref = ReferenceOf(t);
    if (!ref.solved) {
        faults.push_back(ref.trouble);
        return faults;
    }
    Problem p = EnteredProblem(t);
    NullView quiet;
    MethodOptions options;
    options.firstPlan = rule;
    if (RunMethod(p, quiet, options) != MethodEnd::Optimal) {
        faults.push_back("the method did not end on an optimal table");
        return faults;
    }
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.X[i][j] == Empty && EstimateOf(p, i, j) < 0) {
                faults.push_back("a negative estimate at the end");
            }
            const bool fictitious =
                i > static_cast<int>(t.supplies.size()) || j > static_cast<int>(t.demands.size());
            if (fictitious && IsBlocked(p.C[i][j])) {
                faults.push_back("a route of the fictitious party is blocked");
            }
        }
    }
    const BigM told = DecodeWideM(p.F);
    if (told != PlanValue(p)) {
        faults.push_back("F = " + Text(told) + ", the plan is worth " + Text(PlanValue(p)));
    }
    if (told != ref.optimum) {
        faults.push_back("F = " + Text(told) + ", GLPK's lexicographic optimum is " +
                         Text(ref.optimum));
    }
    if (BlockedRouteNeeded(p) == ref.feasibleWithout) {
        faults.push_back(std::string("the program says a blocked route is ") +
                         (BlockedRouteNeeded(p) ? "needed" : "not needed") + ", GLPK otherwise");
    }
    OtherOptimum other;
    const bool decided = FindOtherOptimum(p, other);
    if (decided == BlockedRouteNeeded(p)) {
        faults.push_back("whether the optimum is unique is decided where it should not be, or "
                         "not where it should");
    }
    if (decided) {
        Problem otherPlan = p;
        otherPlan.X = other.X;
        if (PlanValue(otherPlan).b != 0 || other.F != p.F) {
            faults.push_back("the other optimal plan uses a blocked route or costs more");
        }
        if (LargestOnZeroCells(p, ref.optimum.a) != other.largest) {
            faults.push_back("the largest amount on the cells of estimate 0 is " +
                             std::to_string(other.largest) + ", GLPK's " +
                             std::to_string(LargestOnZeroCells(p, ref.optimum.a)));
        }
    }
    CheckFirstPlan(t, rule, faults);
    CheckScreenRun(t, rule, p, faults);
    return faults;
}

// ---------------------------------------------------------------------------
// The problems

struct Kind {
    const char* name;
    std::uint64_t seed;
    int problemsPerShape;
    int largestAmount;
    int largestCost;
    // Marks the blocked routes of an na x nb problem.
    std::function<void(Draw&, std::vector<std::vector<int>>&)> block;
};

void BlockEach(Draw& d, std::vector<std::vector<int>>& c, int percent) {
    for (auto& row : c) {
        for (int& x : row) {
            x = d.Chance(percent) ? BlockedCost : x;
        }
    }
}

std::vector<Kind> Kinds() {
    return {
        {"OneRoute", 41, 12, 30, 9,
         [](Draw& d, auto& c) {
             c[static_cast<std::size_t>(d.Below(static_cast<int>(c.size())))]
              [static_cast<std::size_t>(d.Below(static_cast<int>(c[0].size())))] = BlockedCost;
         }},
        {"Scattered", 42, 15, 40, 9, [](Draw& d, auto& c) { BlockEach(d, c, 25); }},
        {"Dense", 43, 15, 20, 5, [](Draw& d, auto& c) { BlockEach(d, c, 60); }},
        {"WideValues", 44, 12, MaxAmount, MaxCost, [](Draw& d, auto& c) { BlockEach(d, c, 30); }},
        {"ASupplier", 45, 10, 30, 9,
         [](Draw& d, auto& c) {
             for (int& x : c[static_cast<std::size_t>(d.Below(static_cast<int>(c.size())))]) {
                 x = BlockedCost;
             }
             BlockEach(d, c, 10);
         }},
        {"AConsumer", 46, 10, 30, 9,
         [](Draw& d, auto& c) {
             const auto j = static_cast<std::size_t>(d.Below(static_cast<int>(c[0].size())));
             for (auto& row : c) {
                 row[j] = BlockedCost;
             }
             BlockEach(d, c, 10);
         }},
        {"Every", 47, 5, 20, 9, [](Draw& d, auto& c) { BlockEach(d, c, 100); }},
    };
}

TypedProblem Generate(const Kind& kind, Draw& draw, int na, int nb, Balance balance) {
    TypedProblem t;
    for (int i = 0; i < na; ++i) {
        t.supplies.push_back(draw.Between(0, kind.largestAmount));
    }
    for (int j = 0; j < nb; ++j) {
        t.demands.push_back(draw.Between(0, kind.largestAmount));
    }
    t.costs.assign(static_cast<std::size_t>(na), std::vector<int>(static_cast<std::size_t>(nb)));
    for (auto& row : t.costs) {
        for (int& x : row) {
            x = draw.Between(0, kind.largestCost);
        }
    }
    kind.block(draw, t.costs);
    SetBalance(t, balance, std::max(1, kind.largestAmount / 4), draw);
    return t;
}

void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

class BlockedAgainstGlpk : public testing::TestWithParam<std::tuple<Kind, FirstPlanRule>> {};

TEST_P(BlockedAgainstGlpk, TheOptimumIsExactAndSaysWhetherABlockedRouteIsNeeded) {
    const Kind& kind = std::get<0>(GetParam());
    const FirstPlanRule rule = std::get<1>(GetParam());
    Draw draw(kind.seed);
    int checked = 0;
    int failed = 0;
    int needed = 0;
    for (const Balance balance : {Balance::Closed, Balance::MoreSupply, Balance::MoreDemand}) {
        for (int na = 2; na <= 5; ++na) {
            for (int nb = 2; nb <= 5; ++nb) {
                for (int k = 0; k < kind.problemsPerShape; ++k) {
                    const TypedProblem t = Generate(kind, draw, na, nb, balance);
                    const std::vector<std::string> faults = Faults(t, rule);
                    ++checked;
                    needed += ReferenceOf(t).feasibleWithout ? 0 : 1;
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
    // Each kind but those that block one route or every one has problems of
    // both sorts, so both ends are seen.
    if (std::string(kind.name) != "OneRoute" && std::string(kind.name) != "Every") {
        EXPECT_GT(needed, 0);
        EXPECT_LT(needed, checked);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockedAgainstGlpk,
                         testing::Combine(testing::ValuesIn(Kinds()),
                                          testing::ValuesIn(AllFirstPlanRules)),
                         [](const testing::TestParamInfo<std::tuple<Kind, FirstPlanRule>>& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    RuleName(std::get<1>(param.param));
                         });

// M as a stand-in number is wrong as soon as the problem saves more than it
// elsewhere: with 100 for M the plan ships on the blocked route, at 1010
// against the 100000 of the plan that avoids it.
TEST(BlockedRoutes, AStandInForMGivesAWrongPlan) {
    const TypedProblem standIn{{10, 10}, {10, 10}, {{100, 9999}, {1, 1}}};
    const TypedProblem blocked{{10, 10}, {10, 10}, {{BlockedCost, 9999}, {1, 1}}};
    Problem withStandIn = EnteredProblem(standIn);
    NullView quiet;
    RunMethod(withStandIn, quiet);
    EXPECT_EQ(withStandIn.X[1][1], 10);
    EXPECT_EQ(withStandIn.F, 1010);
    Problem exact = EnteredProblem(blocked);
    RunMethod(exact, quiet);
    EXPECT_EQ(exact.X[1][1], Empty);
    EXPECT_EQ(exact.F, 100000);
    EXPECT_FALSE(BlockedRouteNeeded(exact));
    EXPECT_TRUE(Faults(blocked, FirstPlanRule::RowMinimum).empty());
}

} // namespace
