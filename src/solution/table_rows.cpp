#include "table_rows.h"

#include <string_view>

#include "html_page.h"
#include "table_cells.h"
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

namespace {

// A cell's parts in Markdown, with a backslash doubled so that it stays one.
void WriteMarkdownPart(std::string_view text, OutputBuffer& out) {
    for (const char ch : text) {
        out.Text(ch == '\\' ? std::string_view("\\\\") : std::string_view(&ch, 1));
    }
}

class MarkdownCells : public TableCellSink {
  public:
    explicit MarkdownCells(OutputBuffer& out) : out_(out) {}

    void LineStarts(TableLine) override { cells_ = 0; }

    void Cell(const TableCell& cell) override {
        ++cells_;
        out_.Text("| ");
        WriteMarkdownPart(cell.first.text, out_);
        out_.Text(cell.between);
        WriteMarkdownPart(cell.second.text, out_);
        out_.Text(" ");
    }

    // The first line is the header, and the rule under it ends it.
    void LineEnds(TableLine line) override {
        out_.Text("|\n");
        if (line == TableLine::Heads) {
            for (int k = 0; k < cells_; ++k) {
                out_.Text("| --- ");
            }
            out_.Text("|\n");
        }
    }

  private:
    OutputBuffer& out_;
    int cells_ = 0;
};

// The heads in the table's head, each supplier's two lines in a body of its
// own and betta in its foot, so that the borders between the groups are the
// rules of the screen's frame. Labels are header cells; a number that the
// screen sets from the left (a cost, an estimate, a potential) is set so.
class HtmlCells : public TableCellSink {
  public:
    explicit HtmlCells(OutputBuffer& out) : out_(out) {}

    void LineStarts(TableLine line) override {
        switch (line) {
        case TableLine::Heads:
            out_.Text("<table>\n<thead>\n");
            break;
        case TableLine::Costs:
            out_.Text("<tbody>\n");
            break;
        case TableLine::Betta:
            out_.Text("<tfoot>\n");
            break;
        default:
            break;
        }
        out_.Text("<tr>");
    }

    void Cell(const TableCell& cell) override {
        const Role role = cell.first.role;
        const bool head = role == Role::Label;
        const bool left = role == Role::Cost || role == Role::Estimate || role == Role::Potential;
        out_.Text(head ? "<th>" : left ? "<td class=\"left\">" : "<td>");
        WritePart(cell.first);
        out_.Text(cell.between);
        WritePart(cell.second);
        out_.Text(head ? "</th>" : "</td>");
    }

    void LineEnds(TableLine line) override {
        out_.Text("</tr>\n");
        switch (line) {
        case TableLine::Demands:
            out_.Text("</thead>\n");
            break;
        case TableLine::Amounts:
            out_.Text("</tbody>\n");
            break;
        case TableLine::Betta:
            out_.Text("</tfoot>\n</table>\n");
            break;
        default:
            break;
        }
    }

  private:
    void WritePart(const TableCell::Part& part) {
        if (!part.text.empty()) {
            WriteHtmlSpan(out_, part.role, part.text);
        }
    }

    OutputBuffer& out_;
};

} // namespace

void WriteMarkdownTable(const Problem& p, const TableRecord& record, bool showsStep,
                        OutputBuffer& out) {
    MarkdownCells cells(out);
    WalkTableCells(p, record, showsStep, cells);
}

void WriteHtmlTable(const Problem& p, const TableRecord& record, bool showsStep,
                    OutputBuffer& out) {
    HtmlCells cells(out);
    WalkTableCells(p, record, showsStep, cells);
}
