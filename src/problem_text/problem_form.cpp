#include "problem_form.h"

#include <algorithm>
#include <array>
#include <vector>

#include "problem_file_text.h"

namespace {

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

int CountOf(const std::vector<std::string_view>& lines, std::size_t k) {
    if (k < lines.size() && lines[k].size() == 1 && lines[k][0] >= '0' + MinCount &&
        lines[k][0] <= '0' + MaxCount) {
        return lines[k][0] - '0';
    }
    return MinCount;
}

// The fields before the values: the sense of the problem (a box that
// stands for the word max, ticked or not), then the two counts.
constexpr std::size_t SenseField = 0;
constexpr std::size_t CountFields = 3;

// The label of field k of a form of na x nb.
std::string LabelOf(std::size_t k, int na, int nb) {
    if (k < CountFields) {
        return k == SenseField ? "Maksimum" : k == 1 ? "Na" : "Nb";
    }
    const auto rows = static_cast<std::size_t>(na);
    const auto columns = static_cast<std::size_t>(nb);
    std::size_t v = k - CountFields;
    if (v < rows) {
        return "A" + std::to_string(v + 1);
    }
    v -= rows;
    if (v < columns) {
        return "B" + std::to_string(v + 1);
    }
    v -= columns;
    return "A" + std::to_string(v / columns + 1) + "-B" + std::to_string(v % columns + 1);
}

std::size_t FieldsOf(int na, int nb) {
    return CountFields + static_cast<std::size_t>(na + nb + na * nb);
}

bool IsCost(std::size_t k, int na, int nb) {
    return k >= CountFields + static_cast<std::size_t>(na + nb);
}

// A word of the reader has no blank and no comment in it.
bool IsOneWord(std::string_view field) {
    return !field.empty() && field.find_first_of(" \t\r#") == std::string_view::npos;
}

} // namespace

std::string FormFieldsOf(std::string_view values, bool costsTakeM) {
    const std::vector<std::string_view> lines = LinesOf(values);
    const int na = CountOf(lines, 1);
    const int nb = CountOf(lines, 2);
    std::string json = "[";
    for (std::size_t k = 0; k < FieldsOf(na, nb); ++k) {
        json += k > 0 ? "," : "";
        json += "{\"label\":\"" + LabelOf(k, na, nb) + "\",";
        if (k == SenseField) {
            json += "\"check\":\"" + std::string(MaximumWord) + "\"}";
        } else if (k < CountFields) {
            json += "\"choices\":[";
            for (int count = MinCount; count <= MaxCount; ++count) {
                json += (count > MinCount ? ",\"" : "\"") + std::to_string(count) + "\"";
            }
            json += "]}";
        } else {
            // A numeric keyboard has no M.
            const bool text = costsTakeM && IsCost(k, na, nb);
            json += text ? "\"inputmode\":\"text\"}" : "\"inputmode\":\"numeric\"}";
        }
    }
    return json + "]";
}

std::string FormValuesOf(const Problem& p) {
    // The words of the problem's file, which --save writes: one field each.
    std::array<char, MaxProblemFileText> text{};
    const std::size_t size = ProblemFileText(p, text);
    std::string values = p.Maximise ? std::string(MaximumWord) + "\n" : "\n";
    for (const std::string_view line : LinesOf(std::string_view(text.data(), size))) {
        if (line.starts_with('#') || line == MaximumWord) {
            continue;
        }
        std::size_t start = 0;
        while (start < line.size()) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            if (end > start) {
                values.append(line.substr(start, end - start)).push_back('\n');
            }
            start = end + 1;
        }
    }
    return values;
}

FormRead ReadProblemForm(std::string_view values) {
    // Each field a line of the text the reader reads, up to the first that
    // is no single word: there the reader finds the end of the text, and
    // says what that field should have held.
    std::string text;
    const std::vector<std::string_view> fields = LinesOf(values);
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // The sense's box unticked is no word, and a line left empty.
        if (!IsOneWord(fields[k]) && !(k == SenseField && fields[k].empty())) {
            break;
        }
        text.append(fields[k]).push_back('\n');
    }
    const TextRead read =
        ReadProblemText({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    FormRead form;
    form.ok = read.ok;
    form.text = read.text;
    if (!read.ok) {
        const Problem& p = read.text.problem;
        const auto field = static_cast<std::size_t>(read.fault.line - 1);
        form.fault = LabelOf(field, p.Na, p.Nb) + ": expected " + read.fault.expected;
    }
    return form;
}
