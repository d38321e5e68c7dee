#include "size_notice.h"

#include <cstdio>
#include <cstring>

#include "screen_model.h"

namespace {

enum class Size : unsigned char { None, Has, Needs };

struct NoticeLine {
    const char* label;
    Size size;
};

struct Wording {
    NoticeLine lines[SizeNotice::MostLines];
    int count;
};

// From the longest wording to the shortest.
constexpr Wording Wordings[] = {
    {{{"Terminal tim kishi:", Size::Has}, {"Kemi kerek:", Size::Needs}}, 2},
    {{{"Tim kishi:", Size::Has}, {"Kerek:", Size::Needs}}, 2},
    {{{"Tim kishi:", Size::None}, {"", Size::Has}, {"Kerek:", Size::None}, {"", Size::Needs}}, 4},
    {{{"Tim kishi:", Size::None}, {"", Size::Has}, {">=", Size::Needs}}, 3},
    {{{"", Size::Has}, {">=", Size::Needs}}, 2},
};

// The line as text, with its label or without; its length.
int Format(const NoticeLine& line, bool labelled, int width, int height,
           std::array<char, 40>& out) {
    char size[32] = "";
    if (line.size == Size::Has) {
        std::snprintf(size, sizeof size, "%d x %d", width, height);
    } else if (line.size == Size::Needs) {
        std::snprintf(size, sizeof size, "%d x %d", ScreenWidth, ScreenHeight);
    }
    const char* label = labelled ? line.label : "";
    const char* gap = label[0] != '\0' && size[0] != '\0' ? " " : "";
    const int n = std::snprintf(out.data(), out.size(), "%s%s%s", label, gap, size);
    return n < 0 ? 0 : n;
}

bool Fits(const Wording& wording, int width, int height) {
    std::array<char, 40> text{};
    for (int k = 0; k < wording.count; ++k) {
        if (Format(wording.lines[k], true, width, height, text) > width) {
            return false;
        }
    }
    return true;
}

} // namespace

SizeNotice SizeNoticeFor(int width, int height) {
    SizeNotice notice;
    if (height <= 0) {
        return notice;
    }
    const int rows = height < SizeNotice::MostLines ? height : SizeNotice::MostLines;
    // The first wording that fits whole, else the first that fits the width
    // on as many lines as there are rows.
    const Wording* chosen = nullptr;
    for (const Wording& w : Wordings) {
        if (chosen == nullptr && w.count <= rows && Fits(w, width, height)) {
            chosen = &w;
        }
    }
    for (const Wording& w : Wordings) {
        if (chosen == nullptr && Fits(w, width, height)) {
            chosen = &w;
        }
    }
    if (chosen != nullptr) {
        notice.count = chosen->count < rows ? chosen->count : rows;
        for (int k = 0; k < notice.count; ++k) {
            Format(chosen->lines[k], true, width, height, notice.texts[k]);
        }
        return notice;
    }
    // Narrower than every wording: the shortest, each line without its
    // label where it does not fit, blank where its size does not either.
    const Wording& shortest = Wordings[sizeof Wordings / sizeof Wordings[0] - 1];
    notice.count = shortest.count < rows ? shortest.count : rows;
    for (int k = 0; k < notice.count; ++k) {
        std::array<char, 40>& line = notice.texts[k];
        if (Format(shortest.lines[k], true, width, height, line) > width &&
            Format(shortest.lines[k], false, width, height, line) > width) {
            line[0] = '\0';
        }
    }
    return notice;
}
