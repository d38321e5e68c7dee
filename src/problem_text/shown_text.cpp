#include "shown_text.h"

namespace {

// Enough of a word to recognise it in its line.
constexpr std::size_t ShownWordBytes = 20;

void AppendHex(std::string& out, unsigned char byte) {
    constexpr char Digits[] = "0123456789abcdef";
    out += "\\x";
    out += Digits[byte >> 4];
    out += Digits[byte & 15];
}

bool IsControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7f;
}

} // namespace

std::string ShownName(std::string_view name) {
    std::string out;
    for (const char ch : name) {
        const auto byte = static_cast<unsigned char>(ch);
        if (IsControl(byte)) {
            AppendHex(out, byte);
        } else {
            out += ch;
        }
    }
    return out;
}

std::string QuotedWord(std::string_view word) {
    std::string out = "\"";
    for (const char ch : word.substr(0, ShownWordBytes)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (IsControl(byte) || byte >= 0x80) {
            AppendHex(out, byte);
        } else {
            out += ch;
        }
    }
    out += '"';
    if (word.size() > ShownWordBytes) {
        out += "...";
    }
    return out;
}
