#pragma once

#include <array>
#include <string_view>

#include "solution_format.h"

// Each way the worked solution is written, by the word of --format and as
// a file takes it: what a download of it is called and says it holds.
struct SolutionFormatName {
    SolutionFormat format;
    std::string_view word;      // --format WORD
    std::string_view extension; // of a file that holds it
    std::string_view mediaType;
};

inline constexpr std::array<SolutionFormatName, 3> SolutionFormatNames = {{
    {SolutionFormat::Text, "text", "txt", "text/plain;charset=utf-8"},
    {SolutionFormat::Markdown, "markdown", "md", "text/markdown;charset=utf-8"},
    {SolutionFormat::Html, "html", "html", "text/html;charset=utf-8"},
}};
