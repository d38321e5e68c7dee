#pragma once

#include <glpk.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "problem.h"

// The entered problem (Na, Nb, A, B, C as typed) as an LP of GLPK's, apart
// from the method: the side with the larger total need not be used up,
// which is what the fictitious party of zero cost stands for. Solved by the
// floating-point simplex and confirmed in exact rational arithmetic.
class GlpkPlans {
  public:
    explicit GlpkPlans(const Problem& entered) : p_(entered), lp_(glp_create_prob()) {
        std::int64_t supply = 0;
        std::int64_t demand = 0;
        for (int i = 1; i <= p_.Na; ++i) {
            supply += p_.A[i];
        }
        for (int j = 1; j <= p_.Nb; ++j) {
            demand += p_.B[j];
        }
        glp_add_rows(lp_, p_.Na + p_.Nb + 1);
        for (int i = 1; i <= p_.Na; ++i) {
            glp_set_row_bnds(lp_, i, supply > demand ? GLP_UP : GLP_FX, p_.A[i], p_.A[i]);
        }
        for (int j = 1; j <= p_.Nb; ++j) {
            glp_set_row_bnds(lp_, p_.Na + j, demand > supply ? GLP_UP : GLP_FX, p_.B[j], p_.B[j]);
        }
        glp_set_row_bnds(lp_, CostRow(), GLP_FR, 0.0, 0.0); // bounded once the optimum is known
        glp_add_cols(lp_, p_.Na * p_.Nb);
        std::vector<int> ia{0};
        std::vector<int> ja{0};
        std::vector<double> ar{0.0};
        for (int i = 1; i <= p_.Na; ++i) {
            for (int j = 1; j <= p_.Nb; ++j) {
                glp_set_col_bnds(lp_, Col(i, j), GLP_LO, 0.0, 0.0);
                for (const auto& [row, value] : {std::pair<int, double>{i, 1.0},
                                                 {p_.Na + j, 1.0},
                                                 {CostRow(), double(p_.C[i][j])}}) {
                    ia.push_back(row);
                    ja.push_back(Col(i, j));
                    ar.push_back(value);
                }
            }
        }
        glp_load_matrix(lp_, static_cast<int>(ia.size()) - 1, ia.data(), ja.data(), ar.data());
    }
    ~GlpkPlans() { glp_delete_prob(lp_); }
    GlpkPlans(const GlpkPlans&) = delete;
    GlpkPlans& operator=(const GlpkPlans&) = delete;

    // The least cost of a plan; false when GLPK finds no whole optimum.
    bool LeastCost(std::int64_t& cost) {
        glp_set_obj_dir(lp_, GLP_MIN);
        for (int i = 1; i <= p_.Na; ++i) {
            for (int j = 1; j <= p_.Nb; ++j) {
                glp_set_obj_coef(lp_, Col(i, j), p_.C[i][j]);
            }
        }
        double value = 0;
        if (!Solve(value)) {
            return false;
        }
        cost = std::llround(value);
        return std::fabs(value - static_cast<double>(cost)) < 1e-6;
    }

    // The most that a plan of cost `cost` can put on the cells marked in
    // cells: above 0 exactly when a plan of that cost uses one of them.
    bool MostOn(const Matrix& cells, std::int64_t cost, double& most) {
        glp_set_obj_dir(lp_, GLP_MAX);
        for (int i = 1; i <= p_.Na; ++i) {
            for (int j = 1; j <= p_.Nb; ++j) {
                glp_set_obj_coef(lp_, Col(i, j), cells[i][j] != 0 ? 1.0 : 0.0);
            }
        }
        glp_set_row_bnds(lp_, CostRow(), GLP_UP, 0.0, static_cast<double>(cost));
        const bool solved = Solve(most);
        glp_set_row_bnds(lp_, CostRow(), GLP_FR, 0.0, 0.0);
        return solved;
    }

  private:
    int CostRow() const { return p_.Na + p_.Nb + 1; }
    int Col(int i, int j) const { return (i - 1) * p_.Nb + j; }

    bool Solve(double& value) {
        glp_smcp parm;
        glp_init_smcp(&parm);
        parm.msg_lev = GLP_MSG_OFF;
        if (glp_simplex(lp_, &parm) != 0 || glp_exact(lp_, &parm) != 0 ||
            glp_get_status(lp_) != GLP_OPT) {
            return false;
        }
        value = glp_get_obj_val(lp_);
        return true;
    }

    Problem p_;
    glp_prob* lp_;
};
