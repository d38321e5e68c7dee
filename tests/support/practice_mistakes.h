#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/practice_answers.h"
#include "support/practice_script.h"
#include "support/texts.h"

// The usual mistakes at each question of a run, worked out from the answers
// the method gives, in the tests' own words: the wrong tries each gives and
// what row 1 must name them, in the order in which the practice names them
// (the first of equal values wins, a value that is right is none).

struct NamedTry {
    Try attempt;
    std::string name; // "Tanbasi kate", "(2,3) bazistik emes", ...
};

struct QuestionMistakes {
    std::uint32_t table; // as PracticeScript::Wrong takes them
    Step step;
    std::size_t index;
    std::string question; // row 1's question after the verdict
    std::vector<NamedTry> tries;
};

namespace mistakes_detail {

inline std::string Amount(int row, int col) {
    return "X[" + Text(row) + "," + Text(col) + "]";
}

// Typed values, each name kept for the first mistake that gives the value,
// typed as the screen writes it (with M where it has one).
struct TypedMistakes {
    std::int64_t right;
    std::string (*written)(std::int64_t) = [](std::int64_t v) { return Text(v); };
    std::vector<std::int64_t> values = {};
    std::vector<NamedTry> tries = {};
    void Add(std::int64_t value, const std::string& name) {
        if (value == right || std::find(values.begin(), values.end(), value) != values.end()) {
            return;
        }
        values.push_back(value);
        tries.push_back({Typed(written(value)), name});
    }
};

inline std::string Narrow(std::int64_t v) {
    return MValueText(v);
}

// A cost, potential or estimate in the objective's encoding, ready to be
// multiplied by an amount.
inline std::int64_t Wide(std::int64_t v) {
    const std::int64_t b = (v + (std::int64_t{1} << 16)) >> 17;
    return (v - b * (std::int64_t{1} << 17)) + b * (std::int64_t{1} << 37);
}

} // namespace mistakes_detail

// Every question of the run that has a usual mistake, with the costs of
// the entered problem (those of a fictitious party are 0).
inline std::vector<QuestionMistakes> MistakesOf(const std::vector<TableAnswers>& tables,
                                                const Problem& entered) {
    using mistakes_detail::Amount;
    using mistakes_detail::Narrow;
    using mistakes_detail::TypedMistakes;
    using mistakes_detail::Wide;
    std::vector<QuestionMistakes> all;
    const OpeningAnswers& o = tables.front().opening;
    const int na = entered.Na + (o.party == FictitiousParty::Supplier ? 1 : 0);
    const int nb = entered.Nb + (o.party == FictitiousParty::Consumer ? 1 : 0);
    const auto cost = [&](int i, int j) -> std::int64_t { return entered.C[i][j]; };
    const auto add = [&](std::uint32_t table, Step step, std::size_t index, std::string question,
                         std::vector<NamedTry> tries) {
        if (!tries.empty()) {
            all.push_back({table, step, index, std::move(question), std::move(tries)});
        }
    };

    if (o.party != FictitiousParty::None) {
        TypedMistakes m{o.fictitious};
        m.Add(-std::int64_t{o.fictitious}, "Tanbasi kate");
        add(1, Step::Fictitious, 0,
            (o.party == FictitiousParty::Supplier ? "A[" : "B[") + Text(o.index) + "] = ?",
            m.tries);
    }
    Vector restA = o.supplies;
    Vector restB = o.demands;
    for (std::size_t k = 0; k < o.cells.size(); ++k) {
        const Allocation& a = o.cells[k].allocation;
        const std::string name =
            Amount(a.row, a.col) + " = min(" + Text(restA[a.row]) + ", " + Text(restB[a.col]) + ")";
        TypedMistakes m{a.amount};
        m.Add(std::max(restA[a.row], restB[a.col]), name);
        m.Add(o.supplies[a.row], name);
        m.Add(o.demands[a.col], name);
        add(1, Step::PlanAmount, k, Amount(a.row, a.col) + " = ?", m.tries);
        restA[a.row] -= a.amount;
        restB[a.col] -= a.amount;
    }

    for (std::size_t n = 0; n < tables.size(); ++n) {
        const TableAnswers& t = tables[n];
        const TableAnswers* before = n > 0 ? &tables[n - 1] : nullptr;
        {
            TypedMistakes m{t.objective, WideMValueText};
            if (before != nullptr) {
                m.Add(before->objective -
                          std::int64_t{before->leaving.theta} * Wide(before->enteringEstimate),
                      "Tanbasi kate");
            }
            for (const int sign : {-1, 1}) {
                for (int i = 1; i <= na; ++i) {
                    for (int j = 1; j <= nb; ++j) {
                        if (t.plan[i][j] > 0) {
                            m.Add(t.objective + sign * Wide(cost(i, j)) * t.plan[i][j],
                                  Amount(i, j) +
                                      (sign < 0 ? " kobeitindisi zhok" : " eki ret kosilgan"));
                        }
                    }
                }
            }
            if (before != nullptr) {
                m.Add(before->objective, "Bul aldingi F");
            }
            add(t.table, Step::Objective, 0, "F" + Text(t.table) + " = ?", m.tries);
        }
        std::vector<bool> alfaKnown(Slots, false);
        std::vector<bool> bettaKnown(Slots, false);
        alfaKnown[1] = true;
        for (std::size_t k = 0; k < t.potentials.size(); ++k) {
            const auto& [step, value] = t.potentials[k];
            const bool alfa = step.line == Line::Row;
            const std::int64_t c = cost(step.row, step.col);
            const std::int64_t from = alfa ? t.betta[step.col] : t.alfa[step.row];
            TypedMistakes m{value, Narrow};
            m.Add(from - c, "Tanbasi kate");
            m.Add(c + from, "Tanbasi kate");
            for (int other = 1; other <= (alfa ? nb : na); ++other) {
                const int i = alfa ? step.row : other;
                const int j = alfa ? other : step.col;
                if (t.plan[i][j] == Empty && (alfa ? bettaKnown[j] : alfaKnown[i])) {
                    m.Add(cost(i, j) - (alfa ? t.betta[j] : t.alfa[i]),
                          CellText(i, j) + " bazistik emes");
                }
            }
            (alfa ? alfaKnown[step.row] : bettaKnown[step.col]) = true;
            add(t.table, Step::Potential, k,
                (alfa ? "alfa[" + Text(step.row) : "betta[" + Text(step.col)) + "] = ?", m.tries);
        }
        // The best estimate: the smallest, or the largest for the largest
        // profit.
        const bool max = entered.Maximise;
        std::int32_t smallest = t.estimates.front().value;
        for (std::size_t k = 0; k < t.estimates.size(); ++k) {
            const auto& [cell, value] = t.estimates[k];
            smallest = max ? std::max(smallest, value) : std::min(smallest, value);
            const std::int64_t c = cost(cell.row, cell.col);
            const std::int64_t a = t.alfa[cell.row];
            const std::int64_t b = t.betta[cell.col];
            const std::string own =
                "alfa[" + Text(cell.row) + "], betta[" + Text(cell.col) + "] kerek";
            TypedMistakes m{value, Narrow};
            m.Add(a + b - c, "Tanbasi kate");
            for (int i = 1; i <= na; ++i) {
                if (i != cell.row) {
                    m.Add(c - t.alfa[i] - b, own);
                }
            }
            for (int j = 1; j <= nb; ++j) {
                if (j != cell.col) {
                    m.Add(c - a - t.betta[j], own);
                }
            }
            add(t.table, Step::Estimate, k, CellText(cell.row, cell.col) + " = ?", m.tries);
        }
        std::vector<NamedTry> entering;
        if (t.optimal) {
            const CellPlace first = t.estimates.front().cell;
            entering.push_back(
                {Picked(first.row, first.col), max ? "max d <= 0: T" : "min d >= 0: T"});
        } else {
            entering.push_back({Claimed(), (max ? "max d = " : "min d = ") + Narrow(smallest) +
                                               (max ? " > 0" : " < 0")});
            for (const auto& [cell, value] : t.estimates) {
                if (max ? value <= 0 : value >= 0) {
                    entering.push_back({Picked(cell.row, cell.col), CellText(cell.row, cell.col) +
                                                                        " = " + Narrow(value) +
                                                                        (max ? " <= 0" : " >= 0")});
                } else if (value != smallest) {
                    entering.push_back({Picked(cell.row, cell.col),
                                        CellText(cell.row, cell.col) + " = " + Narrow(value) +
                                            (max ? " < max d" : " > min d")});
                }
            }
        }
        add(t.table, Step::Entering, 0, "X = ?  T - Sheshim tiimdi", entering);
        if (t.optimal) {
            break;
        }
        // The corners the way the method links the cycle; the first one
        // either way round.
        const std::size_t count = t.cycle.size();
        const CellPlace start = t.cycle.front();
        for (std::size_t k = 1; k < count; ++k) {
            const CellPlace last = t.cycle[k - 1];
            std::vector<NamedTry> corner;
            std::vector<NamedTry> offLine;
            for (int i = 1; i <= na; ++i) {
                for (int j = 1; j <= nb; ++j) {
                    const auto is = [&](CellPlace c) { return c.row == i && c.col == j; };
                    if (is(t.cycle[k]) || (k == 1 && is(t.cycle[count - 1]))) {
                        continue;
                    }
                    if (t.plan[i][j] == Empty && !is(start)) {
                        corner.push_back({Picked(i, j), CellText(i, j) + " bos torkoz"});
                    } else if (i != last.row && j != last.col) {
                        offLine.push_back(
                            {Picked(i, j), "Cikl zhol men baganda kezektesip zhuredi"});
                    }
                }
            }
            corner.insert(corner.end(), offLine.begin(), offLine.end());
            add(t.table, Step::Corner, k - 1, k % 2 == 0 ? "(+) ?" : "(-) ?", corner);
        }
        std::int32_t leastPlus = 0;
        std::int32_t largestMinus = 0;
        for (std::size_t k = 1; k < count; ++k) {
            const std::int32_t x = t.plan[t.cycle[k].row][t.cycle[k].col];
            if (k % 2 == 0) {
                leastPlus = k == 2 ? x : std::min(leastPlus, x);
            } else {
                largestMinus = k == 1 ? x : std::max(largestMinus, x);
            }
        }
        TypedMistakes theta{t.leaving.theta};
        theta.Add(leastPlus, "Theta (-) torkozderden alinadi");
        theta.Add(largestMinus, "Theta en kishi man");
        add(t.table, Step::Theta, 0, "Theta = ?", theta.tries);
    }
    return all;
}

// Row 1 after one such wrong try: the mistake named with the two tries
// left, then the question again.
inline std::string NamedRow(const QuestionMistakes& q, const NamedTry& t) {
    return t.name + ", tagi 2 ret  " + q.question;
}
