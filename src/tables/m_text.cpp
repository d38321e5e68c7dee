/*
 * Formats a + bM once, in the constructor, and remembers where the M term and the constant's sign
 * end, so that a narrow field can be given that prefix without formatting again.
 */
#include "m_text.h"

#include <cstring>

#include "decimal.h"

namespace {

void Append(char* text, std::size_t& size, std::string_view part) {
    std::memcpy(text + size, part.data(), part.size());
    size += part.size();
}

} // namespace

MText::MText(BigM value) {
    if (value.b == 0) {
        Append(text_, size_, Decimal(value.a).Text());
        // A plain number has no shorter form, so Within returns it whole even when the field is
        // too narrow.
        termSize_ = size_;
        return;
    }
    if (value.b == -1) {
        Append(text_, size_, "-");
    } else if (value.b != 1) {
        Append(text_, size_, Decimal(value.b).Text());
    }
    Append(text_, size_, "M");
    if (value.a > 0) {
        Append(text_, size_, "+");
    }
    // A negative constant's sign is the first character of its digits.
    termSize_ = value.a < 0 ? size_ + 1 : size_;
    if (value.a != 0) {
        Append(text_, size_, Decimal(value.a).Text());
    }
}

std::string_view MText::Within(int columns) const {
    if (columns >= Width()) {
        return Text();
    }
    return {text_, termSize_};
}
