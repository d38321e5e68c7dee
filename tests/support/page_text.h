#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The worked solution's page read back, as far as the tests need it: the
// page is the program's own, so its markup is known and plain.

// text with the four entities the page writes turned back into characters.
inline std::string Unescaped(std::string_view text) {
    static constexpr std::pair<std::string_view, char> Entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}};
    std::string plain;
    for (std::size_t k = 0; k < text.size(); ++k) {
        bool entity = false;
        for (const auto& [name, ch] : Entities) {
            if (text.substr(k).starts_with(name)) {
                plain += ch;
                k += name.size() - 1;
                entity = true;
                break;
            }
        }
        if (!entity) {
            plain += text[k];
        }
    }
    return plain;
}

// The text between open and close, each time.
inline std::vector<std::string_view> Between(std::string_view text, std::string_view open,
                                             std::string_view close) {
    std::vector<std::string_view> found;
    for (std::size_t pos = text.find(open); pos != std::string_view::npos;
         pos = text.find(open, pos)) {
        pos += open.size();
        const std::size_t end = text.find(close, pos);
        if (end == std::string_view::npos) {
            break;
        }
        found.push_back(text.substr(pos, end - pos));
        pos = end + close.size();
    }
    return found;
}

// What a reader sees of a piece of markup: its tags dropped, its entities
// read.
inline std::string TextOf(std::string_view html) {
    std::string text;
    for (std::size_t k = 0; k < html.size(); ++k) {
        if (html[k] == '<') {
            k = html.find('>', k);
            if (k == std::string_view::npos) {
                break;
            }
        } else {
            text += html[k];
        }
    }
    return Unescaped(text);
}

// Each table's rows, each row's cells as the page holds them, markup and all.
inline std::vector<std::vector<std::vector<std::string_view>>> PageTables(std::string_view page) {
    std::vector<std::vector<std::vector<std::string_view>>> tables;
    for (const std::string_view table : Between(page, "<table>", "</table>")) {
        auto& rows = tables.emplace_back();
        for (const std::string_view row : Between(table, "<tr>", "</tr>")) {
            auto& cells = rows.emplace_back();
            for (std::size_t pos = 0; (pos = row.find("<t", pos)) != std::string_view::npos;) {
                const std::size_t start = row.find('>', pos) + 1;
                const std::size_t end = row.find("</t", start);
                cells.push_back(row.substr(start, end - start));
                pos = end + 3;
            }
        }
    }
    return tables;
}

// The page's lines of arithmetic and words, in order.
inline std::vector<std::string> PageLines(std::string_view page) {
    std::vector<std::string> lines;
    for (const std::string_view line : Between(page, "<p>", "</p>")) {
        lines.push_back(Unescaped(line));
    }
    return lines;
}
