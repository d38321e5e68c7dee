#pragma once

#include <cstdint>

#include "balance.h"
#include "console.h"
#include "cycle.h"
#include "first_plan.h"
#include "potentials.h"
#include "problem.h"
#include "score.h"
#include "shift.h"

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
};

struct Question {
    Asked asked;
    // The table of F, the row of alfa, the column of betta, the fictitious
    // party's number.
    std::uint32_t number = 0;
    CellPlace cell{}; // the cell of an estimate or of a first plan's amount
    FictitiousParty party = FictitiousParty::None;
    FirstPlanRule rule = FirstPlanRule::RowMinimum; // whose next cell is asked
};

// How the answer before went, said in front of what follows it.
enum class Verdict : std::uint8_t { None, Right, Wrong };

// The verdict ("Duris", or "Kate, tagi 2 ret" with the tries left), the
// program's own cell when the student picked another one the method ranks
// equal ("X = (2,1)"), then the question. Returns the column of the
// question's "?".
int WriteQuestion(Console& con, Verdict verdict, int triesLeft, const CellPlace* programsCell,
                  const Question& q);
// The verdict alone, at a wait that asks nothing.
void WriteVerdict(Console& con, Verdict verdict);

// How the right value is found, shown after the third wrong try, or after
// "Komek" when the student asked for help: BeginExplanation clears row 1
// for it, and each Explain writes its formula after it.
void BeginExplanation(Console& con, bool help);
// "B[4] = SumA - SumB = 90 - 80 = 10", "A[4] = SumB - SumA = 90 - 80 = 10"
void ExplainFictitious(Console& con, const Problem& p, FictitiousParty party);
// "X = (1,2): zhol minimumi", the cell the rule takes and why
void ExplainPlanCell(Console& con, FirstPlanRule rule, CellPlace cell);
// "X[2,3] = min(50, 40) = 40": what the row and the column have left
void ExplainPlanAmount(Console& con, CellPlace cell, std::int32_t rowLeft, std::int32_t colLeft);
void ExplainObjective(Console& con, std::uint32_t table, std::int64_t objective); // "F2 = 230"
// "alfa[3] = C[3,2] - betta[2] = 2 - 1 = 1"
void ExplainPotential(Console& con, const Problem& p, const PotentialStep& step);
// "(1,3) = 6 - 0 - 7 = -1"
void ExplainEstimate(Console& con, const Problem& p, int row, int col, std::int32_t estimate);
void ExplainEnteringCell(Console& con, CellPlace cell);      // "X = (1,3)"
void ExplainOptimal(Console& con);                           // "T - Sheshim tiimdi"
void ExplainCorner(Console& con, bool plus, CellPlace cell); // "(-) = (3,3)"
void ExplainTheta(Console& con, const Leaving& leaving);     // "Theta = X[3,3] = 0"

// "Upai 27+2/30": right at the first try, right after a retry, all answers.
void WriteScore(Console& con, const Score& score);
