// The figures the README quotes from make bench come from bench/figures.md,
// which make bench writes anew: the README's Performance section holds that
// file's tables and no others, so a figure can only go stale together with
// the file's own commit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "command_line.h"

namespace {

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path << " not found";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The Markdown tables of a text, in order: each a run of lines that start
// with "|".
std::vector<std::string> Tables(const std::string& text) {
    std::vector<std::string> tables;
    bool inTable = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        const bool row = line.starts_with("|");
        if (row && !inTable) {
            tables.emplace_back();
        }
        if (row) {
            tables.back() += line;
        }
        inTable = row;
        start = end;
    }
    return tables;
}

// From the heading to the next heading of the same level or above.
std::string Section(const std::string& text, const std::string& heading) {
    const std::size_t start = text.find("\n" + heading + "\n");
    if (start == std::string::npos) {
        return "";
    }
    const std::size_t end = text.find("\n## ", start + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ReadmeFigures, ThePerformanceTablesAreThoseOfTheFiguresFile) {
    const std::vector<std::string> figures =
        Tables(Read(TRANSPORT_TESTS_DIR "/../bench/figures.md"));
    ASSERT_GE(figures.size(), 2u) << "bench/figures.md holds no tables";
    const std::vector<std::string> readme =
        Tables(Section(Read(TRANSPORT_TESTS_DIR "/../README.md"), "## Performance"));
    ASSERT_EQ(readme.size(), figures.size())
        << "the README's Performance section holds another number of tables than "
           "bench/figures.md";
    for (std::size_t k = 0; k < figures.size(); ++k) {
        EXPECT_EQ(readme[k], figures[k])
            << "table " << k + 1 << " of the README's Performance section is not that of "
            << "bench/figures.md, which make bench writes";
    }
}

// The README's synopsis is --help's, each line set four columns in as a
// code block instead of after "Usage: ", so that the two cannot part.
TEST(ReadmeFigures, TheSynopsisIsThatOfTheHelp) {
    const std::string usage = UsageText();
    std::string synopsis;
    for (std::size_t start = 0; start < usage.size();) {
        const std::size_t end = usage.find('\n', start);
        const std::string line = usage.substr(start, end - start);
        if (line.empty()) {
            break;
        }
        synopsis += "    " + line.substr(7) + "\n";
        start = end + 1;
    }
    ASSERT_TRUE(synopsis.starts_with("    transport ")) << usage;
    const std::string readme =
        Section(Read(TRANSPORT_TESTS_DIR "/../README.md"), "## Problems from files");
    EXPECT_NE(readme.find("\n\n" + synopsis + "\n"), std::string::npos)
        << "the README's synopsis is not\n"
        << synopsis;
}

} // namespace
