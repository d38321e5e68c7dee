// The harness's reading of captured panes, checked on hand-made captures so
// that the terminal tests compare what is really there.
#include <gtest/gtest.h>

#include "tmux_session.h"

namespace {

TEST(ParseCapture, ColoursCarryOverUntilChangedEvenAcrossLines) {
    const PaneScreen pane = ParseCapture("\x1b[92mab\x1b[39m c\n\x1b[34md\nx\x1b[0my", 6, 3);
    ASSERT_EQ(pane.cells.size(), 18u);
    EXPECT_EQ(pane.Row(1), "ab c");
    EXPECT_EQ(pane.At(1, 1).colour, 10); // bright green
    EXPECT_EQ(pane.At(2, 1).colour, 10);
    EXPECT_EQ(pane.At(3, 1).colour, -1); // blanks have none
    EXPECT_EQ(pane.At(4, 1).colour, -1);
    EXPECT_EQ(pane.At(1, 2).colour, 1); // blue
    EXPECT_EQ(pane.At(1, 3).colour, 1);
    EXPECT_EQ(pane.At(2, 3).colour, -1);
}

TEST(ParseCapture, ColourCodesMapToThePalette) {
    struct Case {
        const char* sgr;
        int palette;
    };
    const Case cases[] = {
        {"31", 4},     {"33", 6},      {"36", 3},          {"37", 7},
        {"1;31", 12},  {"1;30", 8},    {"93", 14},         {"94", 9},
        {"38;5;1", 4}, {"38;5;12", 9}, {"38;5;200", -2},   {"1;38;5;3", 14},
        {"32;1", 10},  {"1;32;22", 2}, {"38;2;1;2;3", -2}, {"35;48;5;4", 5},
    };
    for (const auto& c : cases) {
        const std::string capture = std::string("\x1b[") + c.sgr + "mX";
        EXPECT_EQ(ParseCapture(capture, 2, 1).At(1, 1).colour, c.palette) << c.sgr;
    }
}

TEST(ParseCapture, LineDrawingAndUtf8BecomeCharacters) {
    const PaneScreen pane = ParseCapture("\x1b(0x\x1b(Bx\xe2\x94\x82\xd0\xa2", 5, 1);
    EXPECT_EQ(pane.At(1, 1).ch, U'\u2502');
    EXPECT_EQ(pane.At(2, 1).ch, U'x');
    EXPECT_EQ(pane.At(3, 1).ch, U'\u2502');
    EXPECT_EQ(pane.At(4, 1).ch, U'\u0422');
    EXPECT_EQ(pane.At(5, 1).ch, U' ');
}

TEST(ParseCapture, ShortAndMissingLinesAreBlank) {
    const PaneScreen pane = ParseCapture("a\n\nbcdefg", 3, 4);
    EXPECT_EQ(pane.Text(), "a\n\nbcd\n\n");
}

TEST(DiffPaneAndModel, ComparesCharactersAndTheColoursOfNonBlankCells) {
    ScreenModel model;
    model.SetColour(10);
    model.WriteText("ab c");
    std::string capture = "\x1b[92mab\x1b[39m \x1b[92mc";
    EXPECT_EQ(DiffPaneAndModel(ParseCapture(capture, 80, 25), model), "");

    capture = "\x1b[32mab\x1b[39m c"; // dark green
    EXPECT_NE(DiffPaneAndModel(ParseCapture(capture, 80, 25), model), "");
    capture = "\x1b[92mab\x1b[39m d";
    EXPECT_NE(DiffPaneAndModel(ParseCapture(capture, 80, 25), model), "");
    EXPECT_NE(DiffPaneAndModel(ParseCapture("\x1b[92mab", 80, 25), model), "");
    EXPECT_NE(DiffPaneAndModel(ParseCapture("\x1b[92mab\x1b[39m c", 80, 24), model), "");
}

TEST(DiffPaneAndModel, FallbackGlyphsStandForTheModelsCharacters) {
    ScreenModel model;
    model.SetColour(1);
    model.WriteText("\u2502\u0422\u0430");
    const std::string capture = "\x1b[34m\x1b(0x\x1b(BTa";
    EXPECT_EQ(DiffPaneAndModel(ParseCapture(capture, 80, 25), model, Glyphs::Fallback), "");
    EXPECT_NE(DiffPaneAndModel(ParseCapture(capture, 80, 25), model, Glyphs::AsModel), "");
}

TEST(SaneStty, WantsEchoAndCanonicalInput) {
    const char* sane = "speed 38400 baud; rows 25; columns 80;\n"
                       "-ignbrk brkint icrnl ixon\nisig icanon iexten echo echoe echok";
    EXPECT_TRUE(SaneStty(sane));
    EXPECT_FALSE(SaneStty("isig icanon iexten -echo echoe icrnl"));
    EXPECT_FALSE(SaneStty("isig -icanon iexten echo echoe icrnl"));
    EXPECT_FALSE(SaneStty("isig icanon iexten echo echoe -icrnl ixon"));
    EXPECT_FALSE(SaneStty("isig icanon iexten echo echoe icrnl -ixon"));
    EXPECT_FALSE(SaneStty(""));
}

} // namespace
