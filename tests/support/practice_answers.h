#pragma once

#include <cstdint>
#include <vector>

#include "method_loop.h"
#include "problem.h"

// What the method computes in each table, in the order the practice asks for
// it: F, the potentials, the estimates, the entering cell or the end, the
// cycle and Theta.
struct TableAnswers {
    std::uint32_t table = 0;
    std::int64_t objective = 0;
    Matrix plan{}; // with the basic zeros that complete it
    Vector alfa{};
    Vector betta{};
    struct Potential {
        PotentialStep step;
        std::int32_t value;
    };
    std::vector<Potential> potentials;
    struct Estimate {
        CellPlace cell;
        std::int32_t value;
    };
    std::vector<Estimate> estimates;
    bool optimal = false;
    CellPlace entering{};
    std::int32_t enteringEstimate = 0;
    PivotRule rule = PivotRule::SteepestEstimate;
    std::vector<CellPlace> cycle; // from the entering cell along its column
    Leaving leaving{};

    // F, each potential, each estimate, the entering cell or the claim;
    // then the corners but the entering cell and Theta, one answer for each
    // cell of the cycle.
    std::size_t Count() const {
        return 1 + potentials.size() + estimates.size() + 1 + cycle.size();
    }
};

class AnswerRecorder : public NullView {
  public:
    static constexpr bool TellsSteps = true;

    explicit AnswerRecorder(std::vector<TableAnswers>& tables) : tables_(tables) {}

    void TableStarts(const Problem& p) {
        tables_.emplace_back();
        tables_.back().table = p.TableNo;
    }
    void ObjectiveFound(const Problem& p) {
        tables_.back().objective = p.F;
        tables_.back().plan = p.X;
        tables_.back().alfa = p.alfa;
        tables_.back().betta = p.betta;
    }
    void PotentialFound(const Problem& p, const PotentialStep& step) {
        const std::int32_t value = step.line == Line::Row ? p.alfa[step.row] : p.betta[step.col];
        tables_.back().potentials.push_back({step, value});
    }
    void EstimateFound(const Problem&, int row, int col, std::int32_t d) {
        tables_.back().estimates.push_back(
            {{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)}, d});
    }
    void OptimalFound(const Problem&) { tables_.back().optimal = true; }
    void EnteringChosen(const Problem&, const Entering& e) {
        tables_.back().entering = {e.row, e.col};
        tables_.back().enteringEstimate = e.estimate;
        tables_.back().rule = e.rule;
    }
    void CycleFound(const Problem&, const Cycle& cycle) {
        for (int k = 0; k < cycle.count; ++k) {
            tables_.back().cycle.push_back(cycle.cells[static_cast<std::size_t>(k)]);
        }
    }
    void LeavingChosen(const Problem&, const Leaving& leaving) { tables_.back().leaving = leaving; }

  private:
    std::vector<TableAnswers>& tables_;
};

// The answers of every table of the problem as entered, the first plan built
// by the rule.
inline std::vector<TableAnswers> AnswersOf(Problem p,
                                           FirstPlanRule firstPlan = FirstPlanRule::RowMinimum) {
    std::vector<TableAnswers> tables;
    AnswerRecorder recorder(tables);
    MethodOptions options;
    options.firstPlan = firstPlan;
    RunMethod(p, recorder, options);
    return tables;
}
