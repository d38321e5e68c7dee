#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "method_loop.h"
#include "problem.h"

// Each kind of answer the practice asks for: the opening's (of table 1) or
// a table's.
enum class Step {
    Fictitious,
    PlanCell,
    PlanAmount,
    Objective,
    Potential,
    Estimate,
    Entering,
    Corner,
    Theta,
    Leaving
};

// What the method computes before the first table, in the order the practice
// asks for it: the fictitious party's amount, then each cell of the first
// plan and its amount.
struct OpeningAnswers {
    FictitiousParty party = FictitiousParty::None;
    std::int32_t fictitious = 0; // its amount
    int index = 0;               // its row or column
    Vector supplies{};           // as balanced
    Vector demands{};
    std::int32_t sumA = 0;
    std::int32_t sumB = 0;
    struct Cell {
        Allocation allocation;
        bool byPenalties; // Vogel's penalties chose it
        Penalties penalties;
    };
    std::vector<Cell> cells;
    Matrix plan{}; // the first plan, before any basic zero completes it

    std::size_t Count() const {
        return (party != FictitiousParty::None ? 1 : 0) + 2 * cells.size();
    }
};

// What the method computes in each table, in the order the practice asks for
// it: F, the potentials, the estimates, the entering cell or the end, the
// cycle and Theta. The first table holds the opening too.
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
    CellPlace ownLeaving{}; // the loop's own, where a view chose another
    // The "(-)" cells that hold Theta in row order, when there are several
    // and the tie is followed: then the leaving cell is asked among them.
    std::vector<CellPlace> leavingTie;
    OpeningAnswers opening; // the first table's

    // The opening's answers; F, each potential, each estimate, the entering cell or the claim;
    // then the corners but the entering cell and Theta, one answer for each
    // cell of the cycle; and the leaving cell of a tie.
    std::size_t Count() const {
        return opening.Count() + 1 + potentials.size() + estimates.size() + 1 + cycle.size() +
               (leavingTie.empty() ? 0 : 1);
    }
};

// The cell a recording run goes on from where the loop offers equal cells;
// none takes the loop's own.
using TieChooser = std::function<CellPlace(const Problem&, const EqualCells&)>;

// Another equal cell than the loop's own where there is one: the last in
// row order.
inline CellPlace OtherEqualCell(const Problem& p, const EqualCells& cells) {
    CellPlace other = cells.own;
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            const CellPlace cell{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)};
            const bool own = cell.row == cells.own.row && cell.col == cells.own.col;
            if (cells.followed && !own && IsEqualCell(p, cells, cell)) {
                other = cell;
            }
        }
    }
    return other;
}

// The student's cell for the index-th cell of the first plan, one its rule
// ranks equal: the answers are those of the method told the same choice.
inline TieChooser ChooseInPlan(std::size_t index, int row, int col) {
    auto cells = std::make_shared<std::size_t>(0);
    return [=](const Problem&, const EqualCells& at) {
        if (at.place != TiePlace::FirstPlanCell || (*cells)++ != index) {
            return at.own;
        }
        return CellPlace{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
    };
}

// The student's cell at one tie of the table: the answers are those of the
// method told the same choice.
inline TieChooser Choose(std::uint32_t table, TiePlace place, int row, int col) {
    return [=](const Problem& p, const EqualCells& cells) {
        return p.TableNo == table && cells.place == place
                   ? CellPlace{static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)}
                   : cells.own;
    };
}

class AnswerRecorder {
  public:
    // Nothing the practice asks for.
    void BasicZeroAdded(const Problem&, int, int) {}
    bool TableDone(const Problem&) { return true; }
    void Shifted(const Problem&) {}
    static constexpr bool TellsSteps = true;

    explicit AnswerRecorder(std::vector<TableAnswers>& tables, TieChooser chooser = {})
        : tables_(tables), chooser_(std::move(chooser)) {}

    CellPlace ChooseCell(const Problem& p, const EqualCells& cells) {
        if (cells.place == TiePlace::LeavingCell) {
            tables_.back().ownLeaving = cells.own;
            LeavingTie tie;
            TiedLeavingCells(p.X, *cells.cycle, cells.amount, tie);
            std::vector<CellPlace>& tied = tables_.back().leavingTie;
            for (int k = 0; cells.followed && tie.count > 1 && k < tie.count; ++k) {
                tied.push_back(tie.cells[static_cast<std::size_t>(k)]);
            }
            std::sort(tied.begin(), tied.end(), [](CellPlace a, CellPlace b) {
                return a.row != b.row ? a.row < b.row : a.col < b.col;
            });
        }
        return chooser_ ? chooser_(p, cells) : cells.own;
    }

    void BalanceChecked(const Problem& p, FictitiousParty party) {
        opening_.party = party;
        opening_.sumA = p.SumA;
        opening_.sumB = p.SumB;
    }
    void FictitiousPartyAdded(Problem& p, FictitiousParty party) {
        const bool supplier = party == FictitiousParty::Supplier;
        opening_.index = supplier ? p.Na : p.Nb;
        opening_.fictitious = supplier ? p.A[p.Na] : p.B[p.Nb];
    }
    void PenaltiesFound(const Problem&, const Penalties& penalties) {
        penalties_ = penalties;
        byPenalties_ = true;
    }
    void Allocated(const Problem& p, const Allocation& a) {
        opening_.supplies = p.A;
        opening_.demands = p.B;
        opening_.cells.push_back({a, byPenalties_, penalties_});
        byPenalties_ = false;
    }
    void FirstPlanBuilt(const Problem& p) { opening_.plan = p.X; }
    void TableStarts(const Problem& p) {
        tables_.emplace_back();
        tables_.back().table = p.TableNo;
        if (tables_.size() == 1) {
            tables_.back().opening = opening_;
        }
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
    TieChooser chooser_;
    OpeningAnswers opening_;
    bool byPenalties_ = false;
    Penalties penalties_{};
};

// The answers of every table of the problem as entered, the first plan built
// by the rule, going on from the chooser's cells where it is given one.
inline std::vector<TableAnswers>
AnswersOf(Problem p, FirstPlanRule firstPlan = FirstPlanRule::RowMinimum, TieChooser chooser = {}) {
    std::vector<TableAnswers> tables;
    AnswerRecorder recorder(tables, std::move(chooser));
    MethodOptions options;
    options.firstPlan = firstPlan;
    RunMethod(p, recorder, options);
    return tables;
}
