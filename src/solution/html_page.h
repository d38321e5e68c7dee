#pragma once

#include <string_view>

#include "output_buffer.h"
#include "print_shades.h"

// The worked solution as one page that a browser shows and prints as it
// is, on A4: nothing fetched, no script, the style in the page. The page is
// split into parts, each a title and what follows it; a printer keeps a
// title with its table on one sheet and lets the lines after it run on to
// the next, so that no sheet is left nearly empty.

// text as HTML: the characters of markup escaped, a byte that is not
// UTF-8 and a character HTML may not hold replaced by U+FFFD.
void WriteHtmlText(OutputBuffer& out, std::string_view text);

// The head with its style and style's own rules after it, the name on
// every printed sheet, and the body opened.
void WriteHtmlHead(OutputBuffer& out, std::string_view name, std::string_view style);

// The head, the name as the page's heading on screen, and the first part
// opened, for what comes before the first title.
void WriteHtmlStart(OutputBuffer& out, std::string_view name);

// One of several worked solutions on a page (section true), each from a new
// sheet under its heading, or the page's only one: the heading and the
// first part opened; and its end.
void WriteHtmlSectionStart(OutputBuffer& out, std::string_view heading, bool section);
void WriteHtmlSectionEnd(OutputBuffer& out, bool section);

// Ends the part before and opens the next one at its title, which stays on
// one sheet with what follows it up to WriteHtmlKeepEnd.
void WriteHtmlTitleStart(OutputBuffer& out);
void WriteHtmlTitleEnd(OutputBuffer& out);
void WriteHtmlKeepEnd(OutputBuffer& out);

// text in role, inside a title or a table cell.
void WriteHtmlSpan(OutputBuffer& out, Role role, std::string_view text);

// One line of the arithmetic.
void WriteHtmlLine(OutputBuffer& out, std::string_view text);

// Ends the last part and the page.
void WriteHtmlEnd(OutputBuffer& out);
// Ends the page alone.
void WriteHtmlPageEnd(OutputBuffer& out);
