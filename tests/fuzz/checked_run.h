#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "first_plan.h"
#include "problem.h"
#include "screen_model.h"
#include "typed_keys.h"

// The checks that a run of the program must pass at every key wait, for any
// keys at all. The fuzz target and the corpus replay share them.

// What a key wait is for, told from the screen.
enum class WaitKind {
    Other, // counts, numbers, the key of an open problem
    Table, // a plan with its objective and potentials
    Shift, // the cycle marked and the plan shifted along it
    Final, // the optimal plan
};

// Table and Shift waits show "press any key" at (40, 1) in the colour of the
// waits, Final ones "Sheshim tiimdi" and "(any key)". The colour tells them
// from the same words typed as a count line, and a "(+)" on the entering
// cell tells a Shift from a Table.
WaitKind KindOfWait(const Problem& p, const ScreenModel& s);

// What is wrong with the plan as a basic plan of the balanced problem: the
// basic cells must be Na + Nb - 1 cells that link every row and column, the
// rows and columns must ship and receive exactly their amounts, and no
// amount may be negative. Empty when nothing is.
std::vector<std::string> PlanFaults(const Problem& p);

class RunChecker {
  public:
    explicit RunChecker(std::span<const std::uint8_t> keys) : typed_(ReadKeyedProblem(keys)) {}

    // Everything wrong at this wait; empty when it passes.
    std::vector<std::string> Check(const Problem& p, const ScreenModel& s);

    std::size_t Waits() const { return waits_; }
    WaitKind LastKind() const { return last_; }

  private:
    void CheckTyped(const Problem& p, std::vector<std::string>& faults) const;
    void CheckEntry(const EntryWait& wait, const ScreenModel& s,
                    std::vector<std::string>& faults) const;
    void CheckShift(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults) const;
    void CheckRepeats(const Problem& p, std::vector<std::string>& faults);

    KeyedProblem typed_;
    WaitKind last_ = WaitKind::Other;
    std::uint32_t lastTable_ = 0;
    std::int64_t lastF_ = 0;
    Matrix tableX_{}; // the plan of the latest table, before its shift
    // The plans shown since the objective last changed, each with how often.
    std::vector<std::pair<std::uint64_t, int>> plansAtF_;
    std::size_t waits_ = 0;
};

// Checks of the table that hold at many waits, for the practice's checks too.
// The lower line of every cell shows its amount, or nothing for an empty cell.
void CheckPlanShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults);
// The costs, with nothing but a cycle mark after them, the supplies and the
// demands. A mark is in the marks' colour, or in givenMarkColour where the
// practice has shown the corner itself.
void CheckDataShown(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults,
                    int givenMarkColour = 12);
// The bar right of every lower line, whatever stands in the cell.
void CheckSeparators(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults);
// The characters of width cells from (x, y), cut at the right edge; anything
// that is not ASCII shows as '?'.
std::string CellsAt(const ScreenModel& s, int x, int y, int width);
std::string ScreenDump(const ScreenModel& s);

struct CheckedRun {
    std::string failure; // what went wrong at the first failing wait, with its screen
    std::size_t waits = 0;
    bool finished = false; // the final key was read
};

// The rule of the first plan for a run on these keys, told by their number:
// keys after the final one are never read, so one more key tries the next
// rule on the same problem.
FirstPlanRule FirstPlanRuleOf(std::span<const std::uint8_t> keys);

// Runs the program on the keys, the first plan by FirstPlanRuleOf(keys), and
// checks every wait; stops at the first failing one.
CheckedRun RunChecked(std::span<const std::uint8_t> keys);
