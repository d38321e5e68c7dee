#pragma once

// GLPK as the reference the method is held to: an LP solver of its own, in
// exact arithmetic, that knows nothing of potentials or tables.

#include <glpk.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "big_m.h"
#include "problem.h"
#include "support/typed_problem.h"

struct Reference {
    bool solved = false;
    std::int64_t optimum = 0;
    std::string trouble;
};

// The problem as typed, stated as an LP of its own: the side with the larger
// total need not be used up, which is what the fictitious party of zero cost
// stands for in the program. The least cost, or with maximise the largest
// profit. A blocked route (M, or -M for a profit) is a route the LP may not
// use at all: no optimum where every plan needs one.
inline Reference GlpkOptimum(const TypedProblem& t, bool maximise = false) {
    const int na = static_cast<int>(t.supplies.size());
    const int nb = static_cast<int>(t.demands.size());
    const bool spareSupply = t.TotalSupply() > t.TotalDemand();
    const bool spareDemand = t.TotalDemand() > t.TotalSupply();

    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, maximise ? GLP_MAX : GLP_MIN);
    glp_add_rows(lp, na + nb);
    for (int i = 0; i < na; ++i) {
        const double a = t.supplies[static_cast<std::size_t>(i)];
        glp_set_row_bnds(lp, 1 + i, spareSupply ? GLP_UP : GLP_FX, a, a);
    }
    for (int j = 0; j < nb; ++j) {
        const double b = t.demands[static_cast<std::size_t>(j)];
        glp_set_row_bnds(lp, 1 + na + j, spareDemand ? GLP_UP : GLP_FX, b, b);
    }
    glp_add_cols(lp, na * nb);
    std::vector<int> ia{0};
    std::vector<int> ja{0};
    std::vector<double> ar{0.0};
    for (int i = 0; i < na; ++i) {
        for (int j = 0; j < nb; ++j) {
            const int col = 1 + i * nb + j;
            const int cost = t.costs[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            glp_set_col_bnds(lp, col, IsBlocked(cost) ? GLP_FX : GLP_LO, 0.0, 0.0);
            glp_set_obj_coef(lp, col, IsBlocked(cost) ? 0.0 : cost);
            for (const int row : {1 + i, 1 + na + j}) {
                ia.push_back(row);
                ja.push_back(col);
                ar.push_back(1.0);
            }
        }
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());

    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    Reference ref;
    // The floating-point simplex finds the basis, the exact one confirms it
    // in rational arithmetic: optima reach 5e10 and must match to the unit.
    if (glp_simplex(lp, &parm) != 0 || glp_exact(lp, &parm) != 0 || glp_get_status(lp) != GLP_OPT) {
        ref.trouble = "GLPK found no optimum";
        glp_delete_prob(lp);
        return ref;
    }
    const double value = glp_get_obj_val(lp);
    ref.optimum = std::llround(value);
    ref.solved = std::fabs(value - static_cast<double>(ref.optimum)) < 1e-6;
    if (!ref.solved) {
        ref.trouble = "GLPK's optimum is not whole: " + std::to_string(value);
    }
    glp_delete_prob(lp);
    return ref;
}

// The largest total amount that a plan of the balanced problem bal costing
// optimum puts on the cells marked in onZero, by GLPK in exact arithmetic:
// a question about every optimal plan that does not go through the program's
// potentials or its method. With maximise the plans of a profit of optimum.
// -1 when GLPK finds none.
inline std::int64_t GlpkLargestOn(const Problem& bal, std::int64_t optimum, const Matrix& onZero,
                                  bool maximise = false) {
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MAX);
    // One row per supply, per demand, and the cost.
    glp_add_rows(lp, bal.Na + bal.Nb + 1);
    for (int i = 1; i <= bal.Na; ++i) {
        glp_set_row_bnds(lp, i, GLP_FX, bal.A[i], bal.A[i]);
    }
    for (int j = 1; j <= bal.Nb; ++j) {
        glp_set_row_bnds(lp, bal.Na + j, GLP_FX, bal.B[j], bal.B[j]);
    }
    const int costRow = bal.Na + bal.Nb + 1;
    glp_set_row_bnds(lp, costRow, maximise ? GLP_LO : GLP_UP, static_cast<double>(optimum),
                     static_cast<double>(optimum));
    glp_add_cols(lp, bal.Na * bal.Nb);
    std::vector<int> ia{0};
    std::vector<int> ja{0};
    std::vector<double> ar{0.0};
    for (int i = 1; i <= bal.Na; ++i) {
        for (int j = 1; j <= bal.Nb; ++j) {
            const int col = (i - 1) * bal.Nb + j;
            // No optimal plan ships on a blocked route.
            const bool blocked = IsBlocked(bal.C[i][j]);
            glp_set_col_bnds(lp, col, blocked ? GLP_FX : GLP_LO, 0.0, 0.0);
            glp_set_obj_coef(lp, col, onZero[i][j] != 0 ? 1.0 : 0.0);
            const double cost = blocked ? 0.0 : double(bal.C[i][j]);
            for (const auto& [row, value] :
                 {std::pair{i, 1.0}, std::pair{bal.Na + j, 1.0}, std::pair{costRow, cost}}) {
                if (value != 0.0) {
                    ia.push_back(row);
                    ja.push_back(col);
                    ar.push_back(value);
                }
            }
        }
    }
    glp_load_matrix(lp, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    std::int64_t largest = -1;
    if (glp_simplex(lp, &parm) == 0 && glp_exact(lp, &parm) == 0 && glp_get_status(lp) == GLP_OPT) {
        const double value = glp_get_obj_val(lp);
        if (std::fabs(value - std::round(value)) < 1e-6) {
            largest = std::llround(value);
        }
    }
    glp_delete_prob(lp);
    return largest;
}
