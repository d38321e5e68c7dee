#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "support/practice_answers.h"
#include "support/run.h"
#include "support/texts.h"

// The keys that take a practice run from the balancing to the final key,
// built from the answers before the run: each answer right at the first try
// unless the script is told otherwise. The keys follow the practice's
// cursor, which starts each cell of the first plan on the first open cell,
// each table on the first empty cell and each cycle on the entering cell.

// One try: typed text for a number, else a cell to pick or the claim T; or
// the help key, after which the answer is shown and a key goes on.
struct Try {
    std::string typed;
    CellPlace cell{};
    bool claim = false;
    bool help = false;
};

inline Try Typed(std::string text) {
    return Try{std::move(text), {}, false, false};
}
inline Try Picked(int row, int col) {
    return Try{"", {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)}, false, false};
}
inline Try Claimed() {
    return Try{"", {}, true, false};
}
inline Try Helped() {
    return Try{"", {}, false, true};
}

class PracticeScript {
  public:
    explicit PracticeScript(std::vector<TableAnswers> tables) : tables_(std::move(tables)) {}

    // Wrong tries before an answer of the table's step (index counts those of
    // the step from 0: the third potential is 2); after three of them the
    // answer is not given, the key after the shown value is.
    PracticeScript& Wrong(std::uint32_t table, Step step, std::size_t index,
                          std::vector<Try> tries) {
        wrong_.push_back({table, step, index, std::move(tries)});
        return *this;
    }
    // The corners of the table's cycle the other way round.
    PracticeScript& AgainstTheCycle(std::uint32_t table) {
        reversed_.push_back(table);
        return *this;
    }

    std::string Keys() const {
        std::string keys = OpeningKeys();
        for (const TableAnswers& t : tables_) {
            Number(keys, t.table, Step::Objective, 0, t.objective);
            for (std::size_t k = 0; k < t.potentials.size(); ++k) {
                Number(keys, t.table, Step::Potential, k, t.potentials[k].value);
            }
            for (std::size_t k = 0; k < t.estimates.size(); ++k) {
                Number(keys, t.table, Step::Estimate, k, t.estimates[k].value);
            }
            EnteringCell(keys, t);
            if (t.optimal) {
                break;
            }
            Corners(keys, t);
            Number(keys, t.table, Step::Theta, 0, t.leaving.theta);
            LeavingCell(keys, t);
            keys += "x"; // the key after the shift
        }
        return keys + "x"; // the final key
    }

    // The keys before the first table: the one after "Tuik esep", or the
    // fictitious amount; then the cells of the first plan.
    std::string OpeningKeys() const {
        std::string keys;
        const OpeningAnswers& opening = tables_.front().opening;
        if (opening.party == FictitiousParty::None) {
            keys += "x";
        } else {
            Number(keys, 1, Step::Fictitious, 0, opening.fictitious);
        }
        PlanCells(keys, opening);
        return keys;
    }

    // Every answer of the run.
    std::size_t Answers() const {
        std::size_t n = 0;
        for (const TableAnswers& t : tables_) {
            n += t.Count();
        }
        return n;
    }

  private:
    struct Mistakes {
        std::uint32_t table;
        Step step;
        std::size_t index;
        std::vector<Try> tries;
    };

    std::vector<Try> TriesOf(std::uint32_t table, Step step, std::size_t index) const {
        for (const Mistakes& m : wrong_) {
            if (m.table == table && m.step == step && m.index == index) {
                return m.tries;
            }
        }
        return {};
    }

    // The wrong tries and then the right one, or the key after the value
    // shown once three tries were wrong.
    template <class Answer>
    void Tries(std::string& keys, std::uint32_t table, Step step, std::size_t index,
               const Answer& answer) const {
        const std::vector<Try> tries = TriesOf(table, step, index);
        for (const Try& t : tries) {
            if (t.help) {
                keys += "?x";
                return;
            }
            answer(keys, &t);
        }
        if (tries.size() >= 3) {
            keys += "x";
        } else {
            answer(keys, nullptr);
        }
    }

    // The right value as typed: potentials, estimates and objectives in
    // the form the screen writes them, with M where they hold it.
    void Number(std::string& keys, std::uint32_t table, Step step, std::size_t index,
                std::int64_t right) const {
        const std::string typed = step == Step::Objective ? WideMValueText(right)
                                  : step == Step::Potential || step == Step::Estimate
                                      ? MValueText(right)
                                      : std::to_string(right);
        Tries(keys, table, step, index, [&](std::string& out, const Try* t) {
            out += (t != nullptr ? t->typed : typed) + "\r";
        });
    }

    // Right and Left through the cells in row order, those of the table's
    // estimates or given.
    static void MoveAlongRows(std::string& keys, const TableAnswers& t, CellPlace& cursor,
                              CellPlace to) {
        std::vector<CellPlace> cells;
        for (const auto& e : t.estimates) {
            cells.push_back(e.cell);
        }
        MoveAlongRows(keys, cells, cursor, to);
    }
    static void MoveAlongRows(std::string& keys, const std::vector<CellPlace>& cells,
                              CellPlace& cursor, CellPlace to) {
        const auto index = [&](CellPlace c) {
            for (std::size_t k = 0; k < cells.size(); ++k) {
                if (cells[k].row == c.row && cells[k].col == c.col) {
                    return static_cast<int>(k);
                }
            }
            std::abort(); // not a cell the cursor goes to
        };
        for (int n = index(to) - index(cursor); n != 0; n += n > 0 ? -1 : 1) {
            keys += n > 0 ? ArrowRight : ArrowLeft;
        }
        cursor = to;
    }

    static void MoveOnGrid(std::string& keys, CellPlace& cursor, CellPlace to) {
        for (int n = to.row - cursor.row; n != 0; n += n > 0 ? -1 : 1) {
            keys += n > 0 ? ArrowDown : ArrowUp;
        }
        for (int n = to.col - cursor.col; n != 0; n += n > 0 ? -1 : 1) {
            keys += n > 0 ? ArrowRight : ArrowLeft;
        }
        cursor = to;
    }

    // Each cell of the first plan, picked among the open cells, and its
    // amount.
    void PlanCells(std::string& keys, const OpeningAnswers& opening) const {
        Vector restA = opening.supplies;
        Vector restB = opening.demands;
        for (std::size_t k = 0; k < opening.cells.size(); ++k) {
            const Allocation& a = opening.cells[k].allocation;
            std::vector<CellPlace> open;
            for (int i = 1; i < static_cast<int>(Slots); ++i) {
                for (int j = 1; j < static_cast<int>(Slots); ++j) {
                    if (restA[i] > 0 && restB[j] > 0) {
                        open.push_back(
                            {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)});
                    }
                }
            }
            CellPlace cursor = open.front();
            const CellPlace right{a.row, a.col};
            Tries(keys, 1, Step::PlanCell, k, [&](std::string& out, const Try* attempt) {
                MoveAlongRows(out, open, cursor, attempt != nullptr ? attempt->cell : right);
                out += "\r";
            });
            Number(keys, 1, Step::PlanAmount, k, a.amount);
            restA[a.row] -= a.amount;
            restB[a.col] -= a.amount;
        }
    }

    void EnteringCell(std::string& keys, const TableAnswers& t) const {
        CellPlace cursor = t.estimates.front().cell;
        const CellPlace right = t.entering;
        Tries(keys, t.table, Step::Entering, 0, [&](std::string& out, const Try* attempt) {
            if (attempt != nullptr ? attempt->claim : t.optimal) {
                out += "T";
                return;
            }
            MoveAlongRows(out, t, cursor, attempt != nullptr ? attempt->cell : right);
            out += "\r";
        });
    }

    // The leaving cell of a tie, picked among the tied cells from the first
    // of them in row order.
    void LeavingCell(std::string& keys, const TableAnswers& t) const {
        if (t.leavingTie.empty()) {
            return;
        }
        CellPlace cursor = t.leavingTie.front();
        const CellPlace right{t.leaving.row, t.leaving.col};
        Tries(keys, t.table, Step::Leaving, 0, [&](std::string& out, const Try* attempt) {
            MoveAlongRows(out, t.leavingTie, cursor, attempt != nullptr ? attempt->cell : right);
            out += "\r";
        });
    }

    void Corners(std::string& keys, const TableAnswers& t) const {
        bool reversed = false;
        for (const std::uint32_t table : reversed_) {
            reversed = reversed || table == t.table;
        }
        const std::size_t n = t.cycle.size();
        CellPlace cursor = t.cycle.front();
        for (std::size_t k = 1; k < n; ++k) {
            const CellPlace corner = t.cycle[reversed ? n - k : k];
            const std::vector<Try> tries = TriesOf(t.table, Step::Corner, k - 1);
            bool given = tries.size() >= 3;
            for (const Try& attempt : tries) {
                if (attempt.help) {
                    keys += "?";
                    given = true;
                    break;
                }
                MoveOnGrid(keys, cursor, attempt.cell);
                keys += "\r";
            }
            if (given) {
                // The corner shown is the next one the way the method links
                // the cycle, when no corner has told the way yet.
                reversed = reversed && k > 1;
                keys += "x";
                cursor = t.cycle[reversed ? n - k : k];
            } else {
                MoveOnGrid(keys, cursor, corner);
                keys += "\r";
            }
        }
    }

    std::vector<TableAnswers> tables_;
    std::vector<Mistakes> wrong_;
    std::vector<std::uint32_t> reversed_;
};
