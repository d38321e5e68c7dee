/*
 * Runs the method on one fixed sequence of generated problems and compares the runs in four ways.
 * RecordingView turns the calls it gets into a digest, which the first test holds to the line of
 * the same number in the record file. The others need no file: they compare the quiet run with the
 * told one, the potentials kept between tables with freshly determined ones, and a plan completed
 * in one sweep with one completed call by call. RecordedProblems must therefore give the same
 * problems in the same order on each call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "method_loop.h"
#include "optimise.h"
#include "support/first_plan_rules.h"
#include "support/plain_method.h"
#include "support/tables_told.h"
#include "support/typed_problem.h"

// Every table of thousands of seeded problems, as the method tells its views
// (the first plan, basic zeros, objective, potentials with their cells,
// estimates, entering cell and rule, cycle, leaving cell and Theta), kept as
// one digest per problem in a file. A change in how the method finds its
// tables must leave every table as it was: the digests must not change.
// TRANSPORT_WRITE_TABLES=1 writes the file anew, for a change that means to
// change the tables.

namespace {

constexpr const char* RecordFile = TRANSPORT_TESTS_DIR "/golden/tables.digest";

// FNV-1a over the text of every call.
class RecordingView {
  public:
    static constexpr bool TellsSteps = true;

    // Covers the calls made so far, so it is read after RunMethod has returned.
    std::uint64_t Digest() const { return digest_; }

    void BalanceChecked(const Problem& p, FictitiousParty party) {
        Add('B', static_cast<int>(party), p.SumA, p.SumB);
    }
    // The sizes are read after the party was added, so a new row or column shows in the digest.
    void FictitiousPartyAdded(Problem& p, FictitiousParty) { Add('P', p.Na, p.Nb); }
    void PenaltiesFound(const Problem& p, const Penalties& penalties) {
        for (int i = 1; i <= p.Na; ++i) {
            Add('r', penalties.row[static_cast<std::size_t>(i)]);
        }
        for (int j = 1; j <= p.Nb; ++j) {
            Add('c', penalties.col[static_cast<std::size_t>(j)]);
        }
    }
    void Allocated(const Problem&, const Allocation& a) { Add('A', a.row, a.col, a.amount); }
    void FirstPlanBuilt(const Problem& p) { AddPlan('1', p); }
    void TableStarts(const Problem& p) { AddPlan('T', p); }
    void BasicZeroAdded(const Problem&, int row, int col) { Add('Z', row, col); }
    void ObjectiveFound(const Problem& p) { Add('F', p.TableNo, p.F); }
    // The cell is recorded with the value, so reaching the same potential through another cell, or
    // in another order, changes the digest.
    void PotentialFound(const Problem& p, const PotentialStep& s) {
        const std::int64_t value = s.line == Line::Row ? p.alfa[s.row] : p.betta[s.col];
        Add(s.line == Line::Row ? 'a' : 'b', s.row, s.col, value);
    }
    // The steps above record the order of finding; this records all the final values by line,
    // including one that no step reported.
    bool TableDone(const Problem& p) {
        for (int i = 1; i <= p.Na; ++i) {
            Add('u', p.alfa[i]);
        }
        for (int j = 1; j <= p.Nb; ++j) {
            Add('v', p.betta[j]);
        }
        return true;
    }
    void EstimateFound(const Problem&, int row, int col, std::int32_t d) { Add('d', row, col, d); }
    void OptimalFound(const Problem& p) { Add('O', p.TableNo, p.F); }
    void EnteringChosen(const Problem&, const Entering& e) {
        Add('E', e.row, e.col, e.estimate, static_cast<int>(e.rule));
    }
    // The cells go in the order of the cycle, so the same cycle begun elsewhere or walked the
    // other way gives another digest.
    void CycleFound(const Problem&, const Cycle& cycle) {
        for (int k = 0; k < cycle.count; ++k) {
            Add('C', cycle.cells[static_cast<std::size_t>(k)].row,
                cycle.cells[static_cast<std::size_t>(k)].col);
        }
    }
    void LeavingChosen(const Problem&, const Leaving& l) { Add('L', l.row, l.col, l.theta); }
    void Shifted(const Problem& p) { AddPlan('S', p); }
    // A tie is settled without asking anyone, so a run depends on the problem alone.
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) { return cells.own; }

  private:
    // Each call becomes text such as "L2,3,10,0;" for a leaving cell (2, 3) with theta 10. The tag
    // keeps kinds of call apart, the commas keep 1,23 from 12,3, and unused places count as 0.
    // Changing this format, even by a space, changes all the digests.
    void Add(char tag, std::int64_t a, std::int64_t b = 0, std::int64_t c = 0, std::int64_t d = 0) {
        const std::string text = tag + std::to_string(a) + "," + std::to_string(b) + "," +
                                 std::to_string(c) + "," + std::to_string(d) + ";";
        for (const char ch : text) {
            // The byte is mixed in before the multiplication; the other order would be a different
            // hash. The cast keeps a negative char from spreading its sign over the upper bits,
            // and the product wraps modulo 2^64 as unsigned arithmetic does.
            digest_ = (digest_ ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
        }
    }
    // Amounts go in row by row without their indices; the place in the sequence tells the cell.
    void AddPlan(char tag, const Problem& p) {
        for (int i = 1; i <= p.Na; ++i) {
            for (int j = 1; j <= p.Nb; ++j) {
                Add(tag, p.X[i][j]);
            }
        }
    }

    // The starting value of the 64-bit FNV-1a hash.
    std::uint64_t digest_ = 14695981039346656037ULL;
};

// Problems of every size, closed and open both ways, with wide values, ties,
// zeros, equal costs, the largest values and degenerate staircases.
std::vector<TypedProblem> RecordedProblems() {
    // Makes 6 kinds x 3 balances x 4 x 4 sizes x 12 = 3456 problems. All draws come from one
    // seeded sequence, so adding, removing or moving a draw alters the problems after it, and with
    // them their recorded digests.
    std::vector<TypedProblem> problems;
    Draw draw(20261223);
    for (int kind = 0; kind < 6; ++kind) {
        for (const Balance balance : {Balance::Closed, Balance::MoreSupply, Balance::MoreDemand}) {
            for (int na = 2; na <= 5; ++na) {
                for (int nb = 2; nb <= 5; ++nb) {
                    for (int k = 0; k < 12; ++k) {
                        TypedProblem t;
                        // The kind sets the range of the amounts: wide in 0 and 4, small or coarse
                        // in the others, where equal partial sums, and so degenerate plans, come
                        // up easily.
                        const auto amount = [&] {
                            switch (kind) {
                            case 0:
                                return draw.Between(0, MaxAmount);
                            case 1:
                                return draw.Between(0, 6);
                            case 2:
                                return 10 * draw.Between(0, 4);
                            case 3:
                                return draw.Chance(45) ? 0 : draw.Between(1, 9);
                            case 4:
                                return draw.Chance(75) ? MaxAmount : draw.Between(0, MaxAmount);
                            default:
                                return draw.Between(1, 3);
                            }
                        };
                        for (int i = 0; i < na; ++i) {
                            t.supplies.push_back(amount());
                        }
                        for (int j = 0; j < nb; ++j) {
                            t.demands.push_back(amount());
                        }
                        // Drawn for each problem although only kind 2 uses it. Moving it into that
                        // case would shift the draws of the other kinds.
                        const int same = draw.Between(0, MaxCost);
                        t.costs.assign(static_cast<std::size_t>(na),
                                       std::vector<int>(static_cast<std::size_t>(nb)));
                        for (int i = 0; i < na; ++i) {
                            for (int j = 0; j < nb; ++j) {
                                int& c = t.costs[static_cast<std::size_t>(i)]
                                                [static_cast<std::size_t>(j)];
                                switch (kind) {
                                case 0:
                                case 4:
                                    c = draw.Between(0, MaxCost);
                                    break;
                                case 1:
                                    c = draw.Between(0, 3);
                                    break;
                                case 2:
                                    // Four of each twelve problems (k = 0, 3, 6, 9) have one cost
                                    // in all cells, so the costs favour no cell.
                                    c = k % 3 == 0 ? same : draw.Between(0, 9);
                                    break;
                                case 3:
                                    c = draw.Between(0, 5);
                                    break;
                                default:
                                    // The staircase: cheap on the diagonal, dear just right of it,
                                    // dearest elsewhere. Row 1 of a 2 x 4 table, counted from 0,
                                    // reads MaxCost, 0 to 9, 9990 to 9998, MaxCost.
                                    c = j == i       ? draw.Between(0, 9)
                                        : j == i + 1 ? draw.Between(9990, 9998)
                                                     : MaxCost;
                                    break;
                                }
                            }
                        }
                        // Comes after all amounts are in place, since it works on them, and is
                        // handed the same sequence of draws.
                        SetBalance(t, balance, kind == 0 || kind == 4 ? MaxAmount : 5, draw);
                        problems.push_back(t);
                    }
                }
            }
        }
    }
    return problems;
}

// One line of the record: the digest, the way the method ended, the number of the last table and
// its objective. The last three are plain numbers, so a difference in the outcome can be read off
// a failure message.
std::string DigestOf(const TypedProblem& t) {
    Problem p = EnteredProblem(t);
    RecordingView view;
    const MethodEnd end = RunMethod(p, view);
    return std::to_string(view.Digest()) + " " + std::to_string(static_cast<int>(end)) + " " +
           std::to_string(p.TableNo) + " " + std::to_string(p.F);
}

TEST(TablesRecord, EveryTableAsRecorded) {
    const std::vector<TypedProblem> problems = RecordedProblems();
    std::vector<std::string> digests;
    for (const TypedProblem& t : problems) {
        digests.push_back(DigestOf(t));
    }
    // Being set is enough, whatever the value, even 0. The skip leaves the test here, so a run
    // that writes the file compares nothing.
    if (std::getenv("TRANSPORT_WRITE_TABLES") != nullptr) {
        std::ofstream out(RecordFile);
        for (const std::string& d : digests) {
            out << d << "\n";
        }
        GTEST_SKIP() << "wrote " << RecordFile;
    }
    std::ifstream in(RecordFile);
    ASSERT_TRUE(in.good()) << "no " << RecordFile;
    std::size_t differing = 0;
    std::size_t k = 0;
    // Line k belongs to problem k; there is no other key, so the order of the problems is part of
    // the record.
    for (std::string line; std::getline(in, line); ++k) {
        // Stops the test before digests[k] would be read past its end.
        ASSERT_LT(k, digests.size()) << "more records than problems";
        // The count goes up only when the lines differ, because && skips its right side otherwise.
        // All differences are counted but only five are described.
        if (line != digests[k] && ++differing <= 5) {
            ADD_FAILURE() << "problem " << k << " " << problems[k].Describe() << ": recorded "
                          << line << ", now " << digests[k];
        }
    }
    // A file that ends early leaves k below the number of problems, which the loop itself would
    // not notice.
    EXPECT_EQ(k, digests.size()) << "records for fewer problems than there are";
    EXPECT_EQ(differing, 0U);
}

// The method with the view that wants nothing ends where the recording view
// ends: the same plan, potentials, objective and number of tables.
TEST(TablesRecord, TheQuietMethodEndsOnTheRecordedTable) {
    std::size_t differing = 0;
    for (const TypedProblem& t : RecordedProblems()) {
        Problem told = EnteredProblem(t);
        RecordingView view;
        RunMethod(told, view);
        // Entered afresh, because RunMethod has changed the other copy. OptimisePlan thus starts
        // from the same problem and not from a finished plan.
        Problem quiet = EnteredProblem(t);
        OptimisePlan(quiet);
        const bool same = quiet.X == told.X && quiet.alfa == told.alfa &&
                          quiet.betta == told.betta && quiet.F == told.F &&
                          quiet.TableNo == told.TableNo;
        if (!same && ++differing <= 5) {
            ADD_FAILURE() << t.Describe() << ": quiet F " << quiet.F << " after " << quiet.TableNo
                          << " tables, told F " << told.F << " after " << told.TableNo;
        }
    }
    EXPECT_EQ(differing, 0U);
}

// A view that wants nothing but the tables themselves gets the potentials
// the loop keeps from table to table: at every table they are those a sweep
// of the plan determines.
TEST(TablesRecord, ThePotentialsKeptFromTableToTableAreThoseOfTheirPlan) {
    std::size_t tables = 0;
    std::size_t wrong = 0;
    for (const TypedProblem& t : RecordedProblems()) {
        Problem p = EnteredProblem(t);
        TablesTold<false> view;
        RunMethod(p, view);
        for (const auto& table : view.tables) {
            // Works on a copy, so the state kept by the view stays as it was for the comparison.
            Problem fresh = table.state;
            while (DeterminePotentials(fresh) != 0) {
            }
            // A table counts once, even if both its alfa and its betta differ.
            wrong += fresh.alfa != table.state.alfa || fresh.betta != table.state.betta ? 1 : 0;
        }
        tables += view.tables.size();
    }
    EXPECT_EQ(wrong, 0U) << "of " << tables << " tables";
}

// Completing a first plan in one sweep adds the zeros, in the order, and
// finds the potentials that calling DeterminePotentials until it returns 0
// does, under every rule of the first plan.
TEST(TablesRecord, CompletingInOneSweepIsCallingUntilComplete) {
    std::size_t differing = 0;
    std::size_t zeros = 0;
    for (const TypedProblem& t : RecordedProblems()) {
        for (const FirstPlanRule rule : AllFirstPlanRules) {
            // The steps before the first plan are done by hand here, in a fixed order: the sums
            // decide whether a party is needed, and the party changes the size that the plan is
            // built for.
            Problem calls = EnteredProblem(t);
            SumSupplyAndDemand(calls);
            if (PartyNeeded(calls) != FictitiousParty::None) {
                AddFictitiousParty(calls);
            }
            BuildFirstPlan(calls, rule);
            // Copied after the first plan and before any potentials, so both ways of completing it
            // start from the same state.
            Problem sweep = calls;
            std::vector<std::uint8_t> added;
            // A result other than 0 stands for a basic zero just added, after which the potentials
            // are tried again. The results are kept in order, to be held against the cells of the
            // single sweep.
            for (std::uint8_t zero; (zero = DeterminePotentials(calls)) != 0;) {
                added.push_back(zero);
            }
            PotentialRecord record;
            BasicZeros one;
            CompletePlan(sweep, record, one);
            zeros += added.size();
            // Only the first count entries of one.cells are compared. A complete plan has Na + Nb
            // - 1 basic cells, and with one potential fixed each cell gives one more: 6 steps for
            // a 3 x 4 table. Na and Nb here include a fictitious party.
            const bool same = std::vector<std::uint8_t>(one.cells.begin(),
                                                        one.cells.begin() + one.count) == added &&
                              sweep.X == calls.X && sweep.alfa == calls.alfa &&
                              sweep.betta == calls.betta && record.count == calls.Na + calls.Nb - 1;
            if (!same && ++differing <= 5) {
                ADD_FAILURE() << t.Describe() << " under rule " << RuleName(rule);
            }
        }
    }
    EXPECT_EQ(differing, 0U);
    // Without this the test could pass on problems whose plans were complete from the start, where
    // the two ways have no zeros to differ in.
    EXPECT_GT(zeros, 100U) << "the problems should need basic zeros";
}

} // namespace
