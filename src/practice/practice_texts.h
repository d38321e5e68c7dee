#pragma once

#include <cstddef>
#include <cstdint>

#include "balance.h"
#include "console.h"
#include "cycle.h"
#include "first_plan.h"
#include "method_view.h"
#include "mistakes.h"
#include "notation.h"
#include "potentials.h"
#include "problem.h"
#include "score.h"
#include "shift.h"
#include "table_geometry.h"

// The practice's texts on row 1. Each stands from the practice column and
// row 1 is cleared from there to its end before it is written.

// What row 1 asks for.
enum class Asked : std::uint8_t {
    Fictitious,   // "B[4] = ?" or "A[4] = ?"
    PlanCell,     // "X = ?  zhol minimumi adisi"
    PlanAmount,   // "X[2,3] = ?"
    Objective,    // "F1 = ?"
    Alfa,         // "alfa[3] = ?"
    Betta,        // "betta[2] = ?"
    Estimate,     // "(1,3) = ?"
    EnteringCell, // "X = ?  T - Sheshim tiimdi"
    PlusCorner,   // "(+) ?"
    MinusCorner,  // "(-) ?"
    Theta,        // "Theta = ?"
    LeavingCell,  // "Shigatin torkoz ?"
};

struct Question {
    Asked asked;
    // The table of F, the row of alfa, the column of betta, the fictitious
    // party's number.
    std::uint32_t number = 0;
    CellPlace cell{}; // the cell of an estimate or of a first plan's amount
    FictitiousParty party = FictitiousParty::None;
    FirstPlanRule rule = FirstPlanRule::RowMinimum; // whose next cell is asked
    // The columns an answer typed on row 1 in place of the "?" may take; 0
    // for one typed in the table.
    std::size_t answerWidth = 0;
};

// How the answer before went, said in front of what follows it.
enum class Verdict : std::uint8_t { None, Right, Wrong };

// The verdict ("Duris", or "Kate, tagi 2 ret" with the tries left, the
// mistake named in place of "Kate" where the wrong answer was one), the
// program's own cell when the student picked another one the method ranks
// equal ("X = (2,1)"), then the question. Returns the column of the
// question's "?".
int WriteQuestion(Console& con, Verdict verdict, int triesLeft, const CellPlace* programsCell,
                  const Question& q, const Mistake& mistake = {});

// What a mistake is called on row 1: "Tanbasi kate", "(2,3) bazistik emes",
// "alfa[2], betta[3] kerek", "X[2,3] kobeitindisi zhok", "X[2,3] eki ret
// kosilgan", "Bul aldingi F", "(2,2) = 3 >= 0", "(2,2) = -1 > min d",
// "min d = -3 < 0", "min d >= 0: T", "(2,2) bos torkoz", "Cikl zhol men
// baganda kezektesip zhuredi", "Theta (-) torkozderden alinadi", "Theta en
// kishi man", "X[1,2] = min(50, 40)"; nothing for none. Short: "(2,2) >
// min d" for a value too wide, nothing for every other.
void WriteMistake(FormulaText& text, const Mistake& mistake, FormulaForm form = FormulaForm::Full);
// The verdict alone, at a wait that asks nothing.
void WriteVerdict(Console& con, Verdict verdict);

// Row 1 from the practice column to the right edge.
inline constexpr std::size_t RowOneRoom = ScreenWidth - place::PracticeColumn + 1;
// Row 1 from the practice column to the blank before a wait's "(any key)".
inline constexpr std::size_t ExplanationRoom =
    place::PracticeWaitColumn - 1 - place::PracticeColumn;

// "(any key)" at the right end of row 1, for a wait that asks nothing; the
// cursor stays where it was.
void WriteAnyKey(Console& con);

// How the right value is found, shown after the third wrong try, or after
// "Komek" (help) when the student asked for it, in the program's one
// notation (notation.h), before the "(any key)" of the wait that follows:
// where it would not fit there after "Komek", without it, and where it
// would not fit at all, in its short form.
// "B[4] = SumA - SumB = 90 - 80 = 10", or "A[4] = SumB - SumA = ..."
void ExplainFictitious(Console& con, bool help, const Problem& p, FictitiousParty party);
// "X = (1,2): zhol minimumi": the cell the rule takes next, and why
void ExplainPlanCell(Console& con, bool help, FirstPlanRule rule, CellPlace cell);
// "X[2,3] = min(50, 40) = 40": what the row and the column have left
void ExplainPlanAmount(Console& con, bool help, CellPlace cell, std::int32_t rowLeft,
                       std::int32_t colLeft, std::int32_t amount);
// "F1 = 1*10 + 1*40 + 5*10 + 8*10 + 8*10 = 260", or "F1 = 260" when the sum
// does not fit: the cost of the table's plan.
void ExplainObjective(Console& con, bool help, const Problem& p);
// "F3 = 230 + 0 * (-1) = 230": the cost after the shift that led to table;
// short "F3 = 230".
void ExplainObjectiveAfterShift(Console& con, bool help, std::uint32_t table, std::int64_t before,
                                std::int32_t theta, std::int32_t estimate);
// "alfa[3] = C[3,2] - betta[2] = 2 - 1 = 1", short "alfa[3] = C[3,2] - betta[2] = 1"
void ExplainPotential(Console& con, bool help, const Problem& p, const PotentialStep& step);
// "(1,3): 6 - 0 - 7 = -1"
void ExplainEstimate(Console& con, bool help, const Problem& p, int row, int col,
                     std::int32_t estimate);
// "X = (1,3): min d = -1", or "X = (2,1): birinshi d < 0 = -2"; for the largest
// profit "X = (1,3): max d = 3"
void ExplainEnteringCell(Console& con, bool help, const Entering& entering, bool maximise);
void ExplainOptimal(Console& con, bool help);                           // "T - Sheshim tiimdi"
void ExplainCorner(Console& con, bool help, bool plus, CellPlace cell); // "(-) = (3,3)"
void ExplainTheta(Console& con, bool help, const Leaving& leaving);     // "Theta = X[3,3] = 0"
// "X[2,1], X[3,3] = 10: X[2,1] shigadi", or "X[2,1] shigadi" when the tie
// does not fit row 1: the cells of the cycle's tie on plan X and the
// program's leaving cell.
void ExplainLeaving(Console& con, bool help, const Matrix& X, const Cycle& cycle,
                    const Leaving& leaving);

// "Upai 27+2/30": right at the first try, right after a retry, all answers.
void WriteScore(Console& con, const Score& score);
