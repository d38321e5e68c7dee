#include "table_cells.h"

#include "decimal.h"
#include "m_text.h"
#include "notation.h"

namespace {

void Cell(TableCellSink& sink, Role role, std::string_view text) {
    sink.Cell({{role, text}, {}, {}});
}

void NumberCell(TableCellSink& sink, Role role, std::int64_t value) {
    Cell(sink, role, Decimal(value).Text());
}

// A potential, which may hold M.
void ExactCell(TableCellSink& sink, Role role, std::int32_t value) {
    Cell(sink, role, MTextOf(value).Text());
}

void LabelCell(TableCellSink& sink, std::string_view letter, int number) {
    FormulaText label;
    label << letter << number;
    Cell(sink, Role::Label, label.View());
}

// "(+)" or "(-)" for cell (i,j) on the cycle, else empty.
std::string_view MarkOf(const Cycle& cycle, int i, int j) {
    for (int k = 0; k < cycle.count; ++k) {
        const CellPlace c = cycle.cells[static_cast<std::size_t>(k)];
        if (c.row == i && c.col == j) {
            return k % 2 == 0 ? "(+)" : "(-)";
        }
    }
    return {};
}

// The cost (a blocked route's M), and on the cycle its mark one blank after
// it whatever the cost's width: the cell holds both whole, with no screen
// column to keep.
void CostCell(TableCellSink& sink, std::int32_t cost, std::string_view mark) {
    const MText written = MTextOf(cost);
    sink.Cell({{Role::Cost, written.Text()}, mark.empty() ? "" : " ", {Role::Mark, mark}});
}

bool IsAddedZero(const TableRecord& record, int i, int j) {
    for (int k = 0; k < record.zeroCount; ++k) {
        const CellPlace zero = record.zeros[static_cast<std::size_t>(k)];
        if (zero.row == i && zero.col == j) {
            return true;
        }
    }
    return false;
}

// The amount of a basic cell; for an empty one, when the step shows, its
// estimate and the "X" of the entering cell.
// The last table of an optimum that still ships on a blocked route shows
// those amounts in the end's colour, as the screen does.
void AmountCell(TableCellSink& sink, const Problem& p, const TableRecord& record, bool showsStep,
                int i, int j) {
    if (record.X[i][j] >= 0) {
        const bool needed =
            record.optimal && !showsStep && IsBlocked(p.C[i][j]) && record.X[i][j] > 0;
        NumberCell(sink,
                   needed                      ? Role::End
                   : IsAddedZero(record, i, j) ? Role::BasicZero
                                               : Role::Amount,
                   record.X[i][j]);
        return;
    }
    FormulaText estimate;
    if (showsStep) {
        for (int k = 0; k < record.estimateCount; ++k) {
            const TableRecord::EstimateLine& e = record.estimates[static_cast<std::size_t>(k)];
            if (e.row == i && e.col == j) {
                estimate << "(" << MTextOf(e.d) << ")";
            }
        }
    }
    const bool entering =
        showsStep && record.entered && record.entering.row == i && record.entering.col == j;
    sink.Cell({{Role::Estimate, estimate.View()},
               entering ? " " : "",
               {Role::Entering, entering ? "X" : ""}});
}

} // namespace

void WalkTableCells(const Problem& p, const TableRecord& record, bool showsStep,
                    TableCellSink& sink) {
    const Cycle none{};
    const Cycle& cycle = showsStep && record.entered ? record.cycle : none;
    sink.LineStarts(TableLine::Heads);
    Cell(sink, Role::Label, "\\Bj");
    for (int j = 1; j <= p.Nb; ++j) {
        LabelCell(sink, "B", j);
    }
    Cell(sink, Role::Label, "");
    sink.LineEnds(TableLine::Heads);
    sink.LineStarts(TableLine::Demands);
    Cell(sink, Role::Label, "Ai\\");
    for (int j = 1; j <= p.Nb; ++j) {
        NumberCell(sink, Role::Amount, p.B[j]);
    }
    Cell(sink, Role::Label, "alfa");
    sink.LineEnds(TableLine::Demands);
    for (int i = 1; i <= p.Na; ++i) {
        sink.LineStarts(TableLine::Costs);
        LabelCell(sink, "A", i);
        for (int j = 1; j <= p.Nb; ++j) {
            CostCell(sink, p.C[i][j], MarkOf(cycle, i, j));
        }
        ExactCell(sink, Role::Potential, record.alfa[i]);
        sink.LineEnds(TableLine::Costs);
        sink.LineStarts(TableLine::Amounts);
        NumberCell(sink, Role::Amount, p.A[i]);
        for (int j = 1; j <= p.Nb; ++j) {
            AmountCell(sink, p, record, showsStep, i, j);
        }
        Cell(sink, Role::Text, "");
        sink.LineEnds(TableLine::Amounts);
    }
    sink.LineStarts(TableLine::Betta);
    Cell(sink, Role::Label, "betta");
    for (int j = 1; j <= p.Nb; ++j) {
        ExactCell(sink, Role::Potential, record.betta[j]);
    }
    Cell(sink, Role::Text, "");
    sink.LineEnds(TableLine::Betta);
}
