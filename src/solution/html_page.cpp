#include "html_page.h"

#include "utf8.h"

namespace {

// What HTML text may not hold: controls other than the blanks, and the
// noncharacters.
bool Forbidden(char32_t ch) {
    if (ch < 0x20) {
        return ch != U'\t' && ch != U'\n';
    }
    return (ch >= 0x7F && ch <= 0x9F) || (ch >= 0xFDD0 && ch <= 0xFDEF) || (ch & 0xFFFE) == 0xFFFE;
}

void WriteCharacter(OutputBuffer& out, char32_t ch) {
    char bytes[4];
    const std::size_t size = EncodeUtf8(Forbidden(ch) ? U'\uFFFD' : ch, bytes);
    out.Text({bytes, size});
}

// text inside a CSS string in the style element: a quote, a backslash, a
// line break or a "<" that could end the element, as a hexadecimal escape.
void WriteCssString(OutputBuffer& out, std::string_view text) {
    out.Text("\"");
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = DecodeUtf8(text, pos);
        if (ch == U'"' || ch == U'\\' || ch == U'<' || ch == U'>' || ch == U'&' || Forbidden(ch) ||
            ch == U'\n' || ch == U'\t') {
            static constexpr char Hex[] = "0123456789abcdef";
            const char escape[] = {'\\', Hex[(ch >> 4) & 0xF], Hex[ch & 0xF], ' '};
            out.Text(Forbidden(ch) ? std::string_view("\\fffd ") : std::string_view(escape, 4));
        } else {
            WriteCharacter(out, ch);
        }
    }
    out.Text("\"");
}

void WriteRoleColours(OutputBuffer& out) {
    for (const RoleShade& s : RoleShades()) {
        out.Text(".");
        out.Text(s.className);
        out.Text(" { color: ");
        out.Text(s.shade);
        out.Text("; }\n");
    }
}

// The screen's frame as the table's borders: round the table, between the
// columns, under the heads, between the suppliers and above betta; none
// between the two lines of one supplier.
constexpr std::string_view Style = R"(
body { font: 11pt/1.4 "DejaVu Sans", sans-serif; margin: 1.5em auto; max-width: 48em;
  padding: 0 1em; background: #ffffff; }
h1 { font-size: 1.3em; margin: 0 0 1em; }
h2 { font-size: 1.05em; margin: 0 0 .4em; }
h2 .message { margin-left: 2em; }
.part { margin: 0 0 1.6em; }
.keep { break-inside: avoid; }
h2 { break-after: avoid; }
section + section { break-before: page; }
p { font-family: "DejaVu Sans Mono", monospace; font-size: .95em; margin: 0; }
table { border-collapse: collapse; margin: 0 0 .7em; font-family: "DejaVu Sans Mono", monospace;
  font-size: .95em; }
thead, tbody, tfoot { border: 2px solid; }
th, td { border-left: 1px solid; border-right: 1px solid; padding: .05em .5em; min-width: 4em;
  font-weight: normal; white-space: nowrap; }
td { text-align: right; }
td.left { text-align: left; }
th { text-align: center; }
@media print {
  body { margin: 0; max-width: none; padding: 0; font-size: 10pt; }
  h1 { display: none; }
  section > h1 { display: block; }
}
)";

// A byte that stands for itself in HTML text: printable ASCII but the
// characters of markup, and the blanks.
bool Plain(char byte) {
    const bool printable = (byte >= 0x20 && byte < 0x7F) || byte == '\t' || byte == '\n';
    return printable && byte != '&' && byte != '<' && byte != '>' && byte != '"';
}

} // namespace

// Runs of plain bytes go out whole; the formulas are nearly all of them.
void WriteHtmlText(OutputBuffer& out, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t plain = pos;
        while (plain < text.size() && Plain(text[plain])) {
            ++plain;
        }
        out.Text(text.substr(pos, plain - pos));
        pos = plain;
        if (pos == text.size()) {
            break;
        }
        const char32_t ch = DecodeUtf8(text, pos);
        switch (ch) {
        case U'&':
            out.Text("&amp;");
            break;
        case U'<':
            out.Text("&lt;");
            break;
        case U'>':
            out.Text("&gt;");
            break;
        case U'"':
            out.Text("&quot;");
            break;
        default:
            WriteCharacter(out, ch);
        }
    }
}

void WriteHtmlHead(OutputBuffer& out, std::string_view name, std::string_view style) {
    out.Text("<!DOCTYPE html>\n<html lang=\"kk-Latn\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>");
    WriteHtmlText(out, name);
    out.Text("</title>\n<style>\n@page {\n  size: A4;\n  margin: 16mm 14mm;\n  @top-left {\n"
             "    content: ");
    WriteCssString(out, name);
    out.Text(";\n    font: 9pt \"DejaVu Sans\", sans-serif;\n    color: ");
    out.Text(ShadeOf(Role::Text).shade);
    out.Text(";\n  }\n  @bottom-right {\n    content: counter(page) \" / \" counter(pages);\n"
             "    font: 9pt \"DejaVu Sans\", sans-serif;\n    color: ");
    out.Text(ShadeOf(Role::Text).shade);
    out.Text(";\n  }\n}\nbody { color: ");
    out.Text(ShadeOf(Role::Text).shade);
    out.Text("; }\nthead, tbody, tfoot, th, td { border-color: ");
    out.Text(ShadeOf(Role::Frame).shade);
    out.Text("; }");
    out.Text(Style);
    WriteRoleColours(out);
    out.Text(style);
    out.Text("</style>\n</head>\n<body>\n<main>\n");
}

void WriteHtmlStart(OutputBuffer& out, std::string_view name) {
    WriteHtmlHead(out, name, {});
    WriteHtmlSectionStart(out, name, false);
}

void WriteHtmlSectionStart(OutputBuffer& out, std::string_view heading, bool section) {
    out.Text(section ? "<section>\n<h1>" : "<h1>");
    WriteHtmlText(out, heading);
    out.Text("</h1>\n<div class=\"part\">\n");
}

void WriteHtmlSectionEnd(OutputBuffer& out, bool section) {
    out.Text(section ? "</div>\n</section>\n" : "</div>\n");
}

void WriteHtmlPageEnd(OutputBuffer& out) {
    out.Text("</main>\n</body>\n</html>\n");
}

void WriteHtmlTitleStart(OutputBuffer& out) {
    out.Text("</div>\n<div class=\"part\">\n<div class=\"keep\">\n<h2>");
}

void WriteHtmlKeepEnd(OutputBuffer& out) {
    out.Text("</div>\n");
}

void WriteHtmlTitleEnd(OutputBuffer& out) {
    out.Text("</h2>\n");
}

void WriteHtmlSpan(OutputBuffer& out, Role role, std::string_view text) {
    out.Text("<span class=\"");
    out.Text(ShadeOf(role).className);
    out.Text("\">");
    WriteHtmlText(out, text);
    out.Text("</span>");
}

void WriteHtmlLine(OutputBuffer& out, std::string_view text) {
    out.Text("<p>");
    WriteHtmlText(out, text);
    out.Text("</p>\n");
}

void WriteHtmlEnd(OutputBuffer& out) {
    WriteHtmlSectionEnd(out, false);
    WriteHtmlPageEnd(out);
}
