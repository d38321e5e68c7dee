#include "variant_arguments.h"

#include <charconv>

#include "main_flow.h"

bool ReadWholeNumber(std::string_view word, std::uint64_t most, std::uint64_t& value) {
    if (word.empty() || word.front() < '0' || word.front() > '9') {
        return false;
    }
    std::uint64_t read = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), read);
    if (error != std::errc{} || end != word.data() + word.size() || read > most) {
        return false;
    }
    value = read;
    return true;
}

bool ReadRange(std::string_view word, std::int32_t least, std::int32_t most, VariantRange& range) {
    const std::size_t dots = word.find("..");
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    if (dots == std::string_view::npos ||
        !ReadWholeNumber(word.substr(0, dots), static_cast<std::uint64_t>(most), low) ||
        !ReadWholeNumber(word.substr(dots + 2), static_cast<std::uint64_t>(most), high) ||
        low < static_cast<std::uint64_t>(least) || low > high) {
        return false;
    }
    range = {static_cast<std::int32_t>(low), static_cast<std::int32_t>(high)};
    return true;
}

bool ReadSize(std::string_view word, std::uint8_t& na, std::uint8_t& nb) {
    const std::size_t x = word.find('x');
    std::uint64_t rows = 0;
    std::uint64_t cols = 0;
    if (x == std::string_view::npos || !ReadWholeNumber(word.substr(0, x), MaxCount, rows) ||
        !ReadWholeNumber(word.substr(x + 1), MaxCount, cols) || rows < MinCount ||
        cols < MinCount) {
        return false;
    }
    na = static_cast<std::uint8_t>(rows);
    nb = static_cast<std::uint8_t>(cols);
    return true;
}
