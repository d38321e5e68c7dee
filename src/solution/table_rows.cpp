#include "table_rows.h"

#include <string_view>

#include "decimal.h"
#include "notation.h"
#include "table_geometry.h"
#include "utf8.h"

namespace {

// Room for one row of the screen in UTF-8.
constexpr std::size_t RowBytes = std::size_t{ScreenWidth} * 4;

struct RowText {
    char bytes[RowBytes];
    std::size_t size = 0;

    void Add(char32_t ch) { size += EncodeUtf8(ch, bytes + size); }
    std::string_view View() const { return {bytes, size}; }
};

int LastColumn(int nb) {
    const int last = place::RightBorder(place::AlfaColumnOf(nb)) + 2;
    return last < ScreenWidth ? last : ScreenWidth;
}

// One cell of a Markdown row.
void WriteCell(std::string_view cell, OutputBuffer& out) {
    out.Text("| ");
    out.Text(cell);
    out.Text(" ");
}

void WriteNumberCell(std::int64_t value, OutputBuffer& out) {
    WriteCell(Decimal(value).Text(), out);
}

void EndRow(OutputBuffer& out) {
    out.Text("|\n");
}

// The cost, and on the cycle its mark after it, where the screen has the
// mark: from the cost's fourth column, one blank after a cost of four digits.
void WriteCostCell(std::int32_t cost, const char* mark, OutputBuffer& out) {
    FormulaText cell;
    cell << cost;
    if (mark != nullptr) {
        const std::size_t width = cell.Size();
        const std::size_t blanks = width >= 4 ? 1 : 3 - width;
        cell << std::string_view("   ").substr(0, blanks) << mark;
    }
    WriteCell(cell.View(), out);
}

// "(+)" or "(-)" for cell (i,j) on the cycle, else none.
const char* MarkOf(const Cycle& cycle, int i, int j) {
    for (int k = 0; k < cycle.count; ++k) {
        const CellPlace c = cycle.cells[static_cast<std::size_t>(k)];
        if (c.row == i && c.col == j) {
            return k % 2 == 0 ? "(+)" : "(-)";
        }
    }
    return nullptr;
}

// The amount of a basic cell; for an empty one, when the step shows, its
// estimate and the "X" of the entering cell.
void WriteLowerCell(const TableRecord& record, bool showsStep, int i, int j, OutputBuffer& out) {
    FormulaText cell;
    if (record.X[i][j] >= 0) {
        cell << record.X[i][j];
    } else if (showsStep) {
        for (int k = 0; k < record.estimateCount; ++k) {
            const TableRecord::EstimateLine& e = record.estimates[static_cast<std::size_t>(k)];
            if (e.row == i && e.col == j) {
                cell << "(" << e.d << ")";
            }
        }
        if (record.entered && record.entering.row == i && record.entering.col == j) {
            cell << " X";
        }
    }
    WriteCell(cell.View(), out);
}

} // namespace

void WriteTextTable(const ScreenModel& screen, int na, int nb, OutputBuffer& out) {
    for (int y = place::TopBorderRow; y <= place::BettaRowOf(na) + 1; ++y) {
        RowText row;
        std::size_t kept = 0; // up to the last character that is not blank
        for (int x = 1; x <= LastColumn(nb); ++x) {
            const char32_t ch = screen.At(x, y).ch;
            row.Add(ch);
            if (ch != U' ') {
                kept = row.size;
            }
        }
        out.Text(row.View().substr(0, kept));
        out.Text("\n");
    }
}

void WriteMarkdownTable(const Problem& p, const TableRecord& record, bool showsStep,
                        OutputBuffer& out) {
    const Cycle none{};
    const Cycle& cycle = showsStep && record.entered ? record.cycle : none;
    WriteCell("\\\\Bj", out);
    for (int j = 1; j <= p.Nb; ++j) {
        FormulaText label;
        label << "B" << j;
        WriteCell(label.View(), out);
    }
    WriteCell("", out);
    EndRow(out);
    for (int j = 0; j <= p.Nb + 1; ++j) {
        out.Text("| --- ");
    }
    EndRow(out);
    WriteCell("Ai\\\\", out);
    for (int j = 1; j <= p.Nb; ++j) {
        WriteNumberCell(p.B[j], out);
    }
    WriteCell("alfa", out);
    EndRow(out);
    for (int i = 1; i <= p.Na; ++i) {
        FormulaText label;
        label << "A" << i;
        WriteCell(label.View(), out);
        for (int j = 1; j <= p.Nb; ++j) {
            WriteCostCell(p.C[i][j], MarkOf(cycle, i, j), out);
        }
        WriteNumberCell(record.alfa[i], out);
        EndRow(out);
        WriteNumberCell(p.A[i], out);
        for (int j = 1; j <= p.Nb; ++j) {
            WriteLowerCell(record, showsStep, i, j, out);
        }
        WriteCell("", out);
        EndRow(out);
    }
    WriteCell("betta", out);
    for (int j = 1; j <= p.Nb; ++j) {
        WriteNumberCell(record.betta[j], out);
    }
    WriteCell("", out);
    EndRow(out);
}
