#pragma once

#include <cstdint>
#include <string_view>

#include "decimal.h"
#include "m_text.h"

// Where everything stands on the screen. Consumer j owns the seven columns
// 8j+2..8j+8 with a bar at 8j+9; supplier i owns two rows, 3i+3 (the cost and
// the cycle mark) and 3i+4 (the amount, or the estimate and the "X" of an
// empty cell). Row 1 is the message line. Everything is 1-based, as on the
// screen.
namespace place {

// --- The table -------------------------------------------------------------

// Characters of the decimal form of v, a minus sign included.
inline int DecimalWidth(std::int64_t v) {
    return static_cast<int>(Decimal(v).Text().size());
}

inline constexpr int CellWidth = 7;
inline constexpr int AlfaWidth = 4;

// First column of consumer j's cells.
constexpr int CellLeft(int j) {
    return 8 * j + 2;
}
// The bar right of consumer j's cells.
constexpr int SeparatorAfter(int j) {
    return 8 * j + 9;
}
// The upper line of supplier i: its label, costs, marks and alfa.
constexpr int UpperRow(int i) {
    return 3 * i + 3;
}
// The lower line of supplier i: its supply, amounts and estimates.
constexpr int LowerRow(int i) {
    return 3 * i + 4;
}

// The rule above supplier k's rows; k = Na + 1 gives the one above betta.
constexpr int RuleRow(int k) {
    return 3 * k + 2;
}
// The alfa column starts right of the last consumer, the betta line below
// the last supplier.
constexpr int AlfaColumnOf(int nb) {
    return 8 * nb + 10;
}
constexpr int BettaRowOf(int na) {
    return 3 * na + 6;
}

inline constexpr int TopBorderRow = 2;
inline constexpr int HeaderRow = 3; // "\Bj" and the consumer labels
inline constexpr int DemandRow = 4; // "Ai\", the demands and "alfa"
inline constexpr int CornerColumn = 4;
inline constexpr int SupplierLabelColumn = 5;
inline constexpr int BettaLabelColumn = 3;
constexpr int ConsumerLabelColumn(int j) {
    return 8 * j + 5;
}
// Supplies and demands end on these columns, as amounts do.
inline constexpr int SupplyAnchor = 7;
constexpr int DemandAnchor(int j) {
    return 8 * j + 7;
}
// An amount ends one column before the bar.
constexpr int AmountAnchor(int j) {
    return 8 * j + 7;
}
// A fictitious party's own amount can have seven digits, one more than fit
// before the anchor: it ends one column further right, on its field's last
// column, so that it fills the field and leaves the bar on either side.
// Every shorter amount ends on the anchor.
inline int AmountStart(int anchor, std::int64_t amount) {
    const int width = DecimalWidth(amount);
    return (width >= CellWidth ? anchor + 1 : anchor) - (width - 1);
}
inline int SupplyStart(std::int64_t amount) {
    return AmountStart(SupplyAnchor, amount);
}
inline int DemandStart(int j, std::int64_t amount) {
    return AmountStart(DemandAnchor(j), amount);
}
// A basic zero added to complete the plan stands where an amount's last
// digit does.
constexpr int BasicZeroColumn(int j) {
    return AmountAnchor(j);
}
// The cost starts one column into the cell, left-aligned.
constexpr int CostColumn(int j) {
    return 8 * j + 3;
}
// The estimate of an empty cell, "(" d ")", fills the lower line from its
// first column. One of -10000 and below would need eight columns with its
// parentheses and cover the bar: it stands without them, six characters
// from the same column, so that every estimate stays within its cell. With
// M an estimate without them takes up to the cell's seven characters, the
// entering cell's, which its X follows, up to six; a wider one shows its M
// term and the sign of its constant (-5M+).
constexpr int EstimateColumn(int j) {
    return CellLeft(j);
}
inline std::string_view EstimateShown(const MText& estimate, bool entering) {
    return estimate.Within(entering ? CellWidth - 1 : CellWidth);
}
inline bool EstimateInParentheses(std::int32_t estimate, bool entering = false) {
    return static_cast<int>(EstimateShown(MTextOf(estimate), entering).size()) + 2 <= CellWidth;
}
constexpr int BettaColumn(int j) {
    return 8 * j + 3;
}
// The bar right of the alfa field.
constexpr int RightBorder(int alfaCol) {
    return alfaCol + AlfaWidth;
}

// --- The marks ---------------------------------------------------------------

// A cost of four characters runs into columns 8j+3..8j+6, where "(+)" would
// start: its cell carries the sign alone in its last column instead, and
// only that column is wiped afterwards. M is one character.
inline bool CostTakesMarkColumns(std::int32_t cost) {
    return MTextOf(cost).Width() >= 4;
}
inline int MarkColumn(int j, std::int32_t cost) {
    return CostTakesMarkColumns(cost) ? 8 * j + 8 : 8 * j + 6;
}
inline std::string_view MarkText(bool plus, std::int32_t cost) {
    if (CostTakesMarkColumns(cost)) {
        return plus ? "+" : "-";
    }
    return plus ? "(+)" : "(-)";
}
inline std::string_view MarkWipe(std::int32_t cost) {
    return CostTakesMarkColumns(cost) ? " " : "   ";
}

// The "X" of the entering cell stands where an amount's last digit would,
// 8j+7. An estimate of -1000 or below has a digit there: the "X" then
// stands right after its last digit, in place of the closing parenthesis,
// on the cell's last column.
inline int EnteringMarkColumn(int j, std::int32_t estimate) {
    const int opening = EstimateInParentheses(estimate, true) ? 1 : 0;
    const int closing = EstimateColumn(j) + opening +
                        static_cast<int>(EstimateShown(MTextOf(estimate), true).size());
    const int usual = AmountAnchor(j);
    return closing > usual ? closing : usual;
}

// --- Outside the table -------------------------------------------------------

// The objective line's value runs from after its "=" to the screen's right
// edge: an F with M that is wider shows its M term and the sign of its
// constant there.
inline int ObjectiveValueColumns(int valueColumn) {
    return 80 - valueColumn + 1;
}

inline constexpr int MessageRow = 1;
inline constexpr int TitleColumn = 1;
inline constexpr int BalanceColumn = 20;      // "Tuik esep", "Ashik esep"
inline constexpr int PracticeColumn = 20;     // the practice's questions, verdicts and score
inline constexpr int CostPromptColumn = 29;   // "A1 - B2  "
inline constexpr int VectorPromptColumn = 32; // "A1=  "
inline constexpr int PauseColumn = 40;        // "press any key", "Sheshim tiimdi", "k > n+m-1"
inline constexpr int WarningColumn = 60;      // "Kop emes ", "(any key)"
inline constexpr int PracticeWaitColumn = 72; // the practice's "(any key)", to the right edge
inline constexpr int ObjectiveColumn = 65;    // "F1=260"
inline constexpr int ObjectiveGoalRow = 2;    // "F -> max", beside the top border
inline constexpr int FirstObjectiveRow = 3;

// --- The potentials ----------------------------------------------------------

// The widest potential, "-" and five digits: five costs up and five down.
inline constexpr int WidestPotential = 6;

// alfa is written one column into its four-column field; a potential of five
// or six characters covers the right border and up to two columns beyond. In
// a table of six consumers a six-character potential would then end on the
// column before the objective lines and read as one with them: whatever
// would end there starts on the field's first column instead.
constexpr bool AlfaNeedsFirstColumn(int alfaCol, int width) {
    return alfaCol + width >= ObjectiveColumn - 1;
}
// A potential with M wider than that shows its M term and the sign of its
// constant, as ShowAlfa writes it.
inline int AlfaValueColumn(int alfaCol, std::int32_t alfa) {
    const int width = static_cast<int>(MTextOf(alfa).Within(WidestPotential).size());
    return AlfaNeedsFirstColumn(alfaCol, width) ? alfaCol : alfaCol + 1;
}
// Where the practice has an alfa typed: from the first column in every table
// where some potential would stand there, so that the answer keeps off the
// objective lines too and its place does not tell how wide it is.
constexpr int AlfaAnswerColumn(int alfaCol) {
    return AlfaNeedsFirstColumn(alfaCol, WidestPotential) ? alfaCol : alfaCol + 1;
}

} // namespace place
