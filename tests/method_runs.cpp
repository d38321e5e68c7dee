// The method's runs on a fixed set of problems, written out: every shape of
// table the program takes, unbalanced ones that gain a fictitious party,
// both senses, every first plan's rule and both pivot rules. Built twice, the
// kernels in a shape per table and in the one shape for every table that
// the page takes, the two must write the same.
#include <cstdint>
#include <cstdio>
#include <random>

#include "first_plan_names.h"
#include "method_loop.h"
#include "method_view.h"

namespace {

Problem RandomProblem(std::mt19937& random, int na, int nb, bool maximise) {
    std::uniform_int_distribution<std::int32_t> amount(0, 60);
    std::uniform_int_distribution<std::int32_t> cost(0, 9);
    Problem p;
    p.Na = static_cast<std::uint8_t>(na);
    p.Nb = static_cast<std::uint8_t>(nb);
    p.Maximise = maximise;
    for (int i = 1; i <= na; ++i) {
        p.A[i] = amount(random);
        for (int j = 1; j <= nb; ++j) {
            p.C[i][j] = cost(random); // few costs: many ties for the rules
        }
    }
    for (int j = 1; j <= nb; ++j) {
        p.B[j] = amount(random);
    }
    return p;
}

void WriteRun(const Problem& p, MethodEnd end) {
    std::printf("%d x %d max %d end %d F %lld tables %u\n", p.Na, p.Nb, p.Maximise ? 1 : 0,
                static_cast<int>(end), static_cast<long long>(p.F), p.TableNo);
    for (int i = 1; i <= p.Na; ++i) {
        std::printf(" %d:", p.alfa[i]);
        for (int j = 1; j <= p.Nb; ++j) {
            std::printf(" %d", p.X[i][j]);
        }
        std::printf("\n");
    }
    for (int j = 1; j <= p.Nb; ++j) {
        std::printf(" %d", p.betta[j]);
    }
    std::printf("\n");
}

} // namespace

int main() {
    std::mt19937 random(40);
    for (int na = 1; na <= 5; ++na) {
        for (int nb = 1; nb <= 5; ++nb) {
            for (int k = 0; k < 6; ++k) {
                const bool maximise = k % 2 == 1;
                const Problem problem = RandomProblem(random, na, nb, maximise);
                for (const FirstPlanRule rule : RulesOfSense(maximise)) {
                    for (const PivotRule pivot :
                         {PivotRule::SteepestEstimate, PivotRule::LowestCell}) {
                        Problem p = problem;
                        NullView none;
                        MethodOptions options;
                        options.firstPlan = rule;
                        options.rule = pivot;
                        WriteRun(p, RunMethod(p, none, options));
                    }
                }
            }
        }
    }
}
