#pragma once

#include <string>
#include <string_view>

// Texts from outside the program, made fit for a one-line message.

// A file name or argument as it stands, its control characters as \xNN so
// that the message stays on one line.
std::string ShownName(std::string_view name);

// A word in double quotes in printable ASCII: '"' and '\' escaped with a
// backslash, every other byte outside printable ASCII as \xNN. A long word is
// cut after its first bytes, with "..." after the closing quote.
std::string QuotedWord(std::string_view word);
