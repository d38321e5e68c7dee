#include "console/screen_model.h"

#include "console/utf8.h"

void ScreenModel::ClearScreen() {
    for (auto& row : cells_) {
        row.fill(Cell{});
    }
    x_ = 1;
    y_ = 1;
}

void ScreenModel::MoveTo(int x, int y) {
    if (x < 1 || x > ScreenWidth || y < 1 || y > ScreenHeight) {
        return;
    }
    x_ = x;
    y_ = y;
}

void ScreenModel::ClearToEndOfRow() {
    for (int x = x_; x <= ScreenWidth; ++x) {
        cells_[y_ - 1][x - 1] = Cell{};
    }
}

void ScreenModel::WriteChar(char32_t ch) {
    if (ch == U'\b') {
        if (x_ > 1) {
            --x_;
        }
        return;
    }
    if (x_ > ScreenWidth) {
        return;
    }
    cells_[y_ - 1][x_ - 1] = Cell{ch, colour_};
    ++x_;
}

void ScreenModel::WriteCharInField(char32_t ch, int width) {
    for (int k = 1; k < width; ++k) {
        WriteChar(U' ');
    }
    WriteChar(ch);
}

void ScreenModel::WriteText(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        WriteChar(DecodeUtf8(utf8, pos));
    }
}

void ScreenModel::WriteInteger(std::int64_t value) {
    char digits[20];
    int count = 0;
    // Work on the negative side so the most negative value needs no special case.
    std::int64_t rest = value < 0 ? value : -value;
    do {
        digits[count++] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) {
        WriteChar(U'-');
    }
    while (count > 0) {
        WriteChar(static_cast<char32_t>(digits[--count]));
    }
}

void ScreenModel::LineBreak() {
    x_ = 1;
    if (y_ < ScreenHeight) {
        ++y_;
        return;
    }
    for (int y = 1; y < ScreenHeight; ++y) {
        cells_[y - 1] = cells_[y];
    }
    cells_[ScreenHeight - 1].fill(Cell{});
}

void ScreenModel::RowText(int y, char* out, std::size_t size) const {
    std::size_t used = 0;
    std::size_t keep = 0; // length up to the last non-blank cell
    for (int x = 1; x <= ScreenWidth; ++x) {
        char bytes[4];
        std::size_t n = EncodeUtf8(At(x, y).ch, bytes);
        if (used + n + 1 > size) {
            break;
        }
        for (std::size_t k = 0; k < n; ++k) {
            out[used++] = bytes[k];
        }
        if (At(x, y).ch != U' ') {
            keep = used;
        }
    }
    if (size > 0) {
        out[keep] = '\0';
    }
}
