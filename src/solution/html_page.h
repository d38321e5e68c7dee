#pragma once

#include <string_view>

#include "output_buffer.h"
#include "print_shades.h"

// The worked solution as one page that a browser shows and prints as it
// is: nothing fetched, no script, the style in the page. The page is split
// into parts, each a title and what follows it, that a printer keeps on
// one sheet where it can.

// text as HTML: the characters of markup escaped, a byte that is not
// UTF-8 and a character HTML may not hold replaced by U+FFFD.
void WriteHtmlText(OutputBuffer& out, std::string_view text);

// The head with its style, the name on every printed sheet and as the
// page's heading on screen, and the first part opened, for what comes
// before the first title.
void WriteHtmlStart(OutputBuffer& out, std::string_view name);

// Ends the part before and opens the next one at its title.
void WriteHtmlTitleStart(OutputBuffer& out);
void WriteHtmlTitleEnd(OutputBuffer& out);

// text in role, inside a title or a table cell.
void WriteHtmlSpan(OutputBuffer& out, Role role, std::string_view text);

// One line of the arithmetic.
void WriteHtmlLine(OutputBuffer& out, std::string_view text);

// Ends the last part and the page.
void WriteHtmlEnd(OutputBuffer& out);
