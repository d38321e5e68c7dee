#include "count_line.h"

#include <limits>

std::optional<std::int64_t> CountOfLine(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && line[pos] == ' ') {
        ++pos;
    }
    if (pos == line.size()) {
        return std::nullopt;
    }
    bool negative = false;
    if (line[pos] == '+' || line[pos] == '-') {
        negative = line[pos] == '-';
        ++pos;
    }
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; pos < line.size() && line[pos] != ' '; ++pos) {
        const char ch = line[pos];
        if (ch < '0' || ch > '9') {
            return NotACount;
        }
        value = value * 10 + (ch - '0');
        if (value > std::numeric_limits<std::int32_t>::max() + std::int64_t{1}) {
            return NotACount;
        }
        ++digits;
    }
    if (digits == 0) {
        return NotACount;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return NotACount;
    }
    return value;
}
