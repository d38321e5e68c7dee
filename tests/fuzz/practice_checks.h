#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "checked_run.h"
#include "problem.h"
#include "screen_model.h"
#include "support/practice_answers.h"

// The checks that a practice run must pass at every key wait, for any keys.
// The entry is the ordinary run's and is checked there. After it, a closed
// problem's "Tuik esep" waits for a key; then row 1 must hold the practice's
// texts in the order of the answers the method computes, from the
// fictitious party's amount and the cells of the first plan on: each
// question, asked again only after "Kate, tagi 2 ret" and then "Kate, tagi 1
// ret" (or the same with a usual mistake of the question named in place of
// "Kate"), followed by the next one after "Duris", or after the value's
// explanation, which must be the method's own (after "Komek" at any try,
// plain only after the third wrong one); the plans must be those the method
// gives for the equal cells the student chose (an entering cell of the same
// smallest estimate, a leaving cell of the same amount, a cell of the first
// plan its rule ranks equal), and a cell that is
// no tie is never followed; Vogel's penalties must stand while they choose a cell and be
// gone before the first table's potentials; nothing may stand outside the
// program's places; and the score at the end must count the answers as row
// 1 showed them.
class PracticeChecker {
  public:
    PracticeChecker(std::span<const std::uint8_t> keys, FirstPlanRule firstPlan)
        : typed_(ReadKeyedProblem(keys)), firstPlan_(firstPlan) {}

    std::vector<std::string> Check(const Problem& p, const ScreenModel& s);

    std::size_t Waits() const { return waits_; }
    bool Ended() const { return ended_; }

  private:
    struct Answer {
        Step kind;
        std::size_t table; // index into tables_
        std::string question;
        std::vector<std::string> explanations; // a corner's for either way
        // The program's own cell as it may be named before this question
        // ("X = (2,1)  "): a first plan's amount, a cycle's first corner.
        std::string own = {};
        std::size_t allocation = 0; // of a first plan's cell or amount
        // After "Komek", where the room left takes a shorter form; empty
        // when the explanations stand there too.
        std::vector<std::string> afterHelp = {};
        // What a wrong try may be named instead of "Kate": the usual
        // mistakes of this question.
        std::vector<std::string> mistakes = {};
    };
    // How the answer being asked went so far.
    struct Progress {
        bool asked = false;     // its question has stood on row 1
        bool named = false;     // with the program's own entering cell before it
        bool wrong = false;     // "Kate" has come for it
        bool explained = false; // its value was shown
        bool closed = false;    // a wait that asks nothing has told how it went
        int triesLeft = 3;      // as the last "Kate, tagi N ret" said
    };

    void Expect(const Problem& p);
    // Where the run went on from a cell the student chose among equal ones,
    // the answers from then on are those of the method told that choice;
    // a choice that is no tie is a fault.
    void Follow(const Problem& p, std::vector<std::string>& faults);
    void Score(const Progress& done);
    void CheckRow(const Problem& p, const ScreenModel& s, std::vector<std::string>& faults);
    void CheckQuestion(const Problem& p, std::string_view row, std::vector<std::string>& faults);
    // The cell of the first plan the student chose, named by the amount's
    // question: true when it is another one its rule ranks equal, now
    // followed.
    bool FollowPlanCell(const Problem& p, std::string_view question);
    void CheckTable(const Problem& p, const ScreenModel& s, bool pause,
                    std::vector<std::string>& faults) const;
    // Before the first table: the first plan, the amounts answered so far,
    // the fictitious amount only once answered, Vogel's penalties.
    void CheckOpening(const Problem& p, const ScreenModel& s,
                      std::vector<std::string>& faults) const;
    bool InOpening() const { return due_ < openingAnswers_; }

    KeyedProblem typed_;
    FirstPlanRule firstPlan_;
    std::vector<TableAnswers> tables_;
    Problem entered_;
    // The student's choices at ties: the table (counting from 1), where, the
    // cell.
    struct Choice {
        std::uint32_t table; // for a cell of the first plan its index
        TiePlace place;
        CellPlace cell;
    };
    std::vector<Choice> choices_;
    std::vector<Answer> answers_;
    std::size_t due_ = 0; // the answer being asked
    std::size_t openingAnswers_ = 0;
    bool closed_ = false;      // no fictitious party: "Tuik esep" waits first
    bool balanceSeen_ = false; // that wait has come
    Progress progress_;
    std::uint32_t atFirstTry_ = 0;
    std::uint32_t afterRetry_ = 0;
    std::size_t waits_ = 0;
    bool ended_ = false;
    std::string lastRow_; // row 1 at the wait before
    std::uint32_t lastTable_ = 0;
};

// Runs a practice on the keys and checks every wait; stops at the first
// failing one.
CheckedRun RunPracticeChecked(std::span<const std::uint8_t> keys);
