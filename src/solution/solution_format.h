#pragma once

#include <cstdint>
#include <string_view>

// How the worked solution is written: plain text with the frame of the
// screen, Markdown with a table per table, or a page of HTML to print.
enum class SolutionFormat : std::uint8_t { Text, Markdown, Html };

// The name of a page whose problem has none (it came from standard input).
inline constexpr std::string_view DefaultSolutionName = "transport";
