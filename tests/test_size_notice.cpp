#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "size_notice.h"

namespace {

std::vector<std::string> Lines(int width, int height) {
    const SizeNotice notice = SizeNoticeFor(width, height);
    std::vector<std::string> lines;
    for (int k = 0; k < notice.count; ++k) {
        lines.emplace_back(notice.texts[static_cast<std::size_t>(k)].data());
    }
    return lines;
}

TEST(SizeNotice, EveryLineFitsTheTerminalAndNoSizeIsCut) {
    struct Case {
        int width, height;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {80, 24, {"Terminal tim kishi: 80 x 24", "Kemi kerek: 80 x 25"}},
        {79, 25, {"Terminal tim kishi: 79 x 25", "Kemi kerek: 80 x 25"}},
        {200, 10, {"Terminal tim kishi: 200 x 10", "Kemi kerek: 80 x 25"}},
        {27, 2, {"Terminal tim kishi: 27 x 2", "Kemi kerek: 80 x 25"}},
        {25, 9, {"Tim kishi: 25 x 9", "Kerek: 80 x 25"}},
        {20, 5, {"Tim kishi: 20 x 5", "Kerek: 80 x 25"}},
        {12, 6, {"Tim kishi:", "12 x 6", "Kerek:", "80 x 25"}},
        {10, 4, {"Tim kishi:", "10 x 4", "Kerek:", "80 x 25"}},
        {10, 3, {"Tim kishi:", "10 x 3", ">= 80 x 25"}},
        {16, 2, {"16 x 2", ">= 80 x 25"}},
        {10, 2, {"10 x 2", ">= 80 x 25"}},
        // Smaller still: as much as fits.
        {9, 2, {"9 x 2", "80 x 25"}},
        {6, 2, {"6 x 2", ""}},
        {4, 2, {"", ""}},
        {79, 1, {"Terminal tim kishi: 79 x 1"}},
        {20, 1, {"Tim kishi: 20 x 1"}},
        {9, 1, {"9 x 1"}},
        {80, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(c.width, c.height), c.want) << c.width << " x " << c.height;
    }
}

} // namespace
