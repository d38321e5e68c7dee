// Values with M on the screen at their widest: each within the field the
// screen gives it, whole where it fits, else its M term and the sign of its
// constant; in a table of five consumers and in one of six, whose alfa
// field starts at column 58.

#include <gtest/gtest.h>

#include "big_m.h"
#include "output.h"
#include "screen_view.h"
#include "support/run.h"
#include "support/screen_places.h"
#include "table.h"
#include "table_drawing.h"

namespace {

// The widest narrow values: five costs of M and 9999 each way.
constexpr std::int32_t Lowest = EncodeM(-MaxMConstant, -MaxMCoefficient); // -5M-49995
constexpr std::int32_t Highest = EncodeM(MaxMConstant, MaxMCoefficient);  // 5M+49995
constexpr std::int32_t DownUp = EncodeM(MaxMConstant, -MaxMCoefficient);  // -5M+49995
constexpr std::int32_t UpDown = EncodeM(-MaxMConstant, MaxMCoefficient);  // 5M-49995
constexpr std::int32_t SixWide = EncodeM(-9994, 1);                       // M-9994
constexpr std::int32_t SevenWide = EncodeM(-1234, -1);                    // -M-1234

struct Table {
    ScriptedConsole sc;
    Problem p;
    Table(int na, int nb) {
        p.Na = static_cast<std::uint8_t>(na);
        p.Nb = static_cast<std::uint8_t>(nb);
        DrawTable(p, sc.con);
    }
    const ScreenModel& Screen() const { return sc.con.screen; }
};

TEST(ShownMValues, PotentialsWithinTheirFields) {
    struct Case {
        int nb;
        std::int32_t value;
        int column; // where it starts
        const char* shown;
    };
    const Case cases[] = {
        {5, DownUp, 51, "-5M+"},          {5, Lowest, 51, "-5M-"},    {5, Highest, 51, "5M+"},
        {5, SixWide, 51, "M-9994"},       {6, SixWide, 58, "M-9994"}, {6, DownUp, 59, "-5M+"},
        {6, EncodeM(-4, -1), 59, "-M-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Table t(5, c.nb);
        t.p.alfa[3] = c.value;
        t.p.betta[2] = c.value;
        ShowAlfa(t.p, t.sc.con, 3, colour::Value);
        ShowBetta(t.p, t.sc.con, 2, colour::Value);
        const std::string shown = c.shown;
        const int width = static_cast<int>(shown.size());
        EXPECT_EQ(TextAt(t.Screen(), c.column, layout::UpperLine(3), width), shown);
        EXPECT_EQ(TextAt(t.Screen(), c.column + width, layout::UpperLine(3), 1),
                  c.column + width == t.p.AlfaCol + 4 ? "│" : " ");
        // Never as far as the column before the objective lines.
        EXPECT_LE(c.column + width - 1, 63);
        EXPECT_EQ(TextAt(t.Screen(), layout::CostStart(2), t.p.BettaRow, width), shown);
        EXPECT_EQ(TextAt(t.Screen(), layout::CostStart(2) + width, t.p.BettaRow, 1),
                  width == 6 ? "│" : " ");
    }
}

TEST(ShownMValues, EstimatesAndTheEnteringMarkWithinTheCell) {
    struct Case {
        std::int32_t estimate;
        bool entering;
        // The cell's seven columns: the X on column 8j + 7, or in place of the
        // closing parenthesis, or right after an estimate without them.
        const char* lowerLine;
    };
    const Case cases[] = {
        {UpDown, false, "(5M-)  "},
        {Highest, false, "(5M+)  "},
        {DownUp, true, "(-5M+X "},
        {Lowest, true, "(-5M-X "},
        {SevenWide, false, "-M-1234"},
        {SevenWide, true, "(-M-)X "},
        {EncodeM(-123, -1), true, "-M-123X"},
        {EncodeM(-12, -1), true, "(-M-12X"},
        {EncodeM(5, -1), true, "(-M+5X "},
        {EncodeM(0, -1), true, "(-M) X "},
        {EncodeM(-49995, 1), false, "M-49995"},
        {-15192, true, "-15192X"},
        {-3, true, "(-3) X "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowerLine);
        Table t(5, 6);
        const int row = 2;
        const int col = 4;
        ShowEstimate(t.sc.con, row, col, c.estimate, colour::Pause);
        if (c.entering) {
            ShowEnteringMark(t.sc.con, Entering{row, col, c.estimate, PivotRule::SteepestEstimate},
                             colour::Alert);
        }
        const int left = layout::CellStart(col);
        EXPECT_EQ(TextAt(t.Screen(), left, layout::LowerLine(row), 7), c.lowerLine);
        EXPECT_EQ(TextAt(t.Screen(), left + 7, layout::LowerLine(row), 1), "│");
        EXPECT_EQ(t.Screen().At(left + 1, layout::LowerLine(row)).colour, colour::Pause);
    }
}

TEST(ShownMValues, TheObjectiveLineReachesColumn80) {
    struct Case {
        std::uint32_t table;
        std::int64_t F;
        const char* line;
    };
    const Case cases[] = {
        {1, EncodeWideM(MaxWideConstant, MaxWideCoefficient), "F1=4999995M+"},
        {1, EncodeWideM(260, 10), "F1=10M+260"},
        {1, EncodeWideM(49994950, 2), "F1=2M+49994950"},
        {1, EncodeWideM(499949500, 2), "F1=2M+499949500"},
        {1, EncodeWideM(MaxWideConstant, 2), "F1=2M+"},
        {12, EncodeWideM(9, 4999995), "F12=4999995M+9"},
        {1, MaxWideConstant, "F1=49994950005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptedConsole sc;
        WriteObjectiveLine(sc.con, 3, c.table, c.F, colour::Count);
        EXPECT_EQ(RowOf(sc.con.screen, 3), std::string(64, ' ') + c.line);
    }
}

} // namespace
