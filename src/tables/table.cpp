#include "table.h"

#include "output.h"
#include "table_geometry.h"

namespace {

using place::AlfaWidth;
using place::CellWidth;

void Repeat(Console& con, char32_t ch, int times) {
    con.screen.WriteRepeated(ch, times);
}

} // namespace

void DrawRule(const Problem& p, Console& con, char32_t left, char32_t fill, char32_t outer,
              char32_t inner, char32_t right) {
    con.screen.WriteChar(left);
    Repeat(con, fill, CellWidth);
    con.screen.WriteChar(outer);
    for (int j = 1; j <= p.Nb; ++j) {
        Repeat(con, fill, CellWidth);
        con.screen.WriteChar(j < p.Nb ? inner : outer);
    }
    Repeat(con, fill, AlfaWidth);
    con.screen.WriteChar(right);
}

void DrawBlankRow(const Problem& p, Console& con) {
    con.screen.WriteChar(Bar);
    for (int j = 0; j <= p.Nb; ++j) {
        Repeat(con, U' ', CellWidth);
        con.screen.WriteChar(Bar);
    }
    Repeat(con, U' ', AlfaWidth);
    con.screen.WriteChar(Bar);
    con.screen.LineBreak();
}

void DrawTable(Problem& p, Console& con) {
    con.screen.ClearScreen();
    con.screen.SetColour(colour::Frame);
    p.BettaRow = static_cast<std::uint8_t>(place::BettaRowOf(p.Na));
    con.screen.MoveTo(1, place::HeaderRow);
    for (int y = place::HeaderRow; y <= p.BettaRow; ++y) {
        DrawBlankRow(p, con);
    }
    con.screen.MoveTo(1, place::TopBorderRow);
    DrawRule(p, con, U'+', U'-', U'-', U'-', U'+');
    for (int k = 1; k <= p.Na + 1; ++k) {
        con.screen.MoveTo(1, place::RuleRow(k));
        if (k == 1 || k == p.Na + 1) {
            DrawRule(p, con, Bar, U'-', U'+', U'+', Bar);
        } else {
            DrawRule(p, con, U'+', U'-', U'+', U'+', Bar);
        }
    }
    con.screen.MoveTo(1, p.BettaRow + 1);
    DrawRule(p, con, U'+', U'-', U'-', U'-', U'+');

    con.screen.SetColour(colour::Label);
    for (int i = 1; i <= p.Na; ++i) {
        con.screen.MoveTo(place::SupplierLabelColumn, place::UpperRow(i));
        con.screen.WriteChar(U'A');
        con.screen.WriteInteger(i);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        con.screen.MoveTo(place::ConsumerLabelColumn(j), place::HeaderRow);
        con.screen.WriteChar(U'B');
        con.screen.WriteInteger(j);
    }
    p.AlfaCol = static_cast<std::uint8_t>(place::AlfaColumnOf(p.Nb));
    WriteAt(con, place::CornerColumn, place::HeaderRow, "\\Bj", colour::Label);
    WriteAt(con, place::CornerColumn, place::DemandRow, "Ai\\", colour::Label);
    WriteAt(con, place::TitleColumn, place::MessageRow, "Таблица N1", colour::Value);
    WriteAt(con, p.AlfaCol, place::DemandRow, "alfa", colour::Label);
    WriteAt(con, place::BettaLabelColumn, p.BettaRow, "betta", colour::Label);
}

void DrawFilledTable(Problem& p, Console& con) {
    DrawTable(p, con);
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            WriteCost(p, con, i, j);
        }
    }
    for (int i = 1; i <= p.Na; ++i) {
        WriteNumberAt(con, place::SupplyStart(p.A[i]), place::LowerRow(i), 1, p.A[i],
                      colour::Value);
    }
    for (int j = 1; j <= p.Nb; ++j) {
        WriteNumberAt(con, place::DemandStart(j, p.B[j]), place::DemandRow, 1, p.B[j],
                      colour::Value);
    }
}

void WriteValueAt(Console& con, int x, int y, int width, std::string_view text,
                  std::uint8_t colour) {
    con.screen.SetColour(colour);
    con.screen.MoveTo(x, y);
    con.screen.WriteRepeated(U' ', width);
    con.screen.MoveTo(x, y);
    con.screen.WriteText(text);
}

void WriteCost(const Problem& p, Console& con, int i, int j) {
    WriteValueAt(con, place::CostColumn(j), place::UpperRow(i), 1, MTextOf(p.C[i][j]).Text(),
                 colour::Typed);
}

void BlankLowerLine(Console& con, int i, int j) {
    const int x = place::CellLeft(j);
    const int y = place::LowerRow(i);
    con.screen.MoveTo(x, y);
    con.screen.WriteRepeated(U' ', place::CellWidth);
}

void WriteTableTitle(Console& con, std::uint32_t table) {
    con.screen.MoveTo(place::TitleColumn, place::MessageRow);
    con.screen.WriteText(TableTitle);
    con.screen.WriteInteger(table);
}
