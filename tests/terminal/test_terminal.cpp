// The program on a real terminal: what it shows matches the screen model of
// the same keys, and the terminal is given back whole on every way out.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "tmux_session.h"

namespace {

constexpr std::uint8_t Enter = 13;
constexpr std::uint8_t Backspace = 8;

std::vector<std::uint8_t> Keys(std::string_view text) {
    std::vector<std::uint8_t> keys;
    for (char c : text) {
        keys.push_back(c == '\r' ? Enter : static_cast<std::uint8_t>(c));
    }
    return keys;
}

// The keys that take a run from accepted counts na x nb to its normal end: a
// closed problem of unit costs (or one short of supply, which gets a
// fictitious supplier), then one key for every wait up to the final key.
std::vector<std::uint8_t> RestOfRun(std::vector<std::uint8_t> keys, int na, int nb,
                                    bool shortOfSupply = false) {
    std::string entry;
    for (int i = 1; i <= na; ++i) {
        entry += std::to_string(nb) + "\r";
    }
    for (int j = 1; j <= nb; ++j) {
        entry += std::to_string(shortOfSupply ? na + 1 : na) + "\r";
    }
    for (int k = 0; k < na * nb; ++k) {
        entry += std::to_string(k % 7) + "\r";
    }
    const std::vector<std::uint8_t> typed = Keys(entry);
    keys.insert(keys.end(), typed.begin(), typed.end());
    while (!TransportAfter(keys).ended) {
        keys.push_back('x');
    }
    return keys;
}

SessionOptions Transport() {
    SessionOptions options;
    options.program = TRANSPORT_BINARY;
    return options;
}

void ExpectRestored(const std::optional<ProgramEnd>& end, int status) {
    ASSERT_TRUE(end.has_value()) << "the program did not end";
    EXPECT_EQ(end->status, status);
    EXPECT_TRUE(SaneStty(end->stty)) << end->stty;
}

TEST(CountPrompts, EveryKeyTypedShowsWhatTheModelShows) {
    // A count out of range, an empty line, a typing error mended with
    // Backspace, then two good counts and a whole small problem.
    const std::vector<std::uint8_t> keys =
        RestOfRun({'1', Enter, '3', Enter, Enter, '3', Backspace, '2', Enter, '4', Enter}, 2, 4);
    TmuxSession session(Transport());
    for (std::size_t typed = 0; typed < keys.size(); ++typed) {
        const std::span<const std::uint8_t> so_far(keys.data(), typed);
        if (typed > 0) {
            session.TypeCodes(so_far.last(1));
        }
        const ScriptedRun want = TransportAfter(so_far);
        ASSERT_FALSE(want.ended);
        const PaneScreen pane = session.WaitForModel(want.screen);
        ASSERT_EQ(DiffPaneAndModel(pane, want.screen), "") << "after " << typed << " keys";
        const int column =
            want.screen.CursorColumn() > ScreenWidth ? ScreenWidth : want.screen.CursorColumn();
        EXPECT_EQ(session.Cursor(), std::make_pair(column, want.screen.CursorRow()));
        EXPECT_FALSE(session.AlternateScreen());
    }
    session.TypeCodes(std::span(keys).last(1));
    const ScriptedRun last = TransportAfter(keys);
    ASSERT_TRUE(last.ended);
    const auto end = session.WaitForEnd();
    ExpectRestored(end, 0);
    EXPECT_EQ(end->stderr_text, "");
    // The last screen stays, and the cursor waits on the line below it.
    EXPECT_EQ(DiffPaneAndModel(session.Capture(), last.screen), "");
    EXPECT_EQ(session.Cursor(), std::make_pair(1, RowsInUse(last.screen) + 1));
}

TEST(NormalEnd, WhatTheShellWritesNextGoesBelowTheLastScreen) {
    struct Case {
        const char* what;
        int width, height;
        int na, nb;
        bool shortOfSupply; // five suppliers and a fictitious one reach row 25
    };
    const Case cases[] = {
        {"a few lines", 80, 25, 2, 2, false},
        {"a larger terminal", 100, 30, 2, 5, false},
        {"a screen full to the bottom", 80, 25, 5, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> keys =
            RestOfRun(Keys("9\r9\r" + std::to_string(c.na) + "\r" + std::to_string(c.nb) + "\r"),
                      c.na, c.nb, c.shortOfSupply);
        const ScriptedRun last = TransportAfter(keys);
        ASSERT_TRUE(last.ended);

        SessionOptions options = Transport();
        options.width = c.width;
        options.height = c.height;
        options.then = "printf next";
        TmuxSession session(options);
        session.TypeCodes(std::span(keys).first(keys.size() - 1));
        session.WaitForModel(TransportAfter(std::span(keys).first(keys.size() - 1)).screen);
        session.TypeCodes(std::span(keys).last(1));
        ExpectRestored(session.WaitForEnd(), 0);

        PaneScreen pane = session.WaitUntil([](const PaneScreen& p) { return p.Contains("next"); });
        const int rows = RowsInUse(last.screen);
        if (rows < c.height) {
            EXPECT_EQ(pane.Row(rows + 1), "next");
            for (int x = 1; x <= pane.width; ++x) {
                pane.cells[static_cast<std::size_t>(rows * pane.width + x - 1)] = PaneCell{};
            }
            EXPECT_EQ(DiffPaneAndModel(pane, last.screen), "");
        } else {
            // Full to the terminal's last line: the screen moves up by one.
            for (int y = 2; y <= ScreenHeight; ++y) {
                std::string row(ScreenWidth * 4 + 1, '\0');
                last.screen.RowText(y, row.data(), row.size());
                EXPECT_EQ(pane.Row(y - 1), row.c_str()) << "row " << y;
            }
            EXPECT_EQ(pane.Row(c.height), "next");
        }
    }
}

TEST(Interruption, CtrlCEndsTheRunWithTheTerminalRestored) {
    TmuxSession session(Transport());
    const std::vector<std::uint8_t> keys = Keys("3\r");
    session.TypeCodes(keys);
    const ScriptedRun want = TransportAfter(keys);
    session.WaitForModel(want.screen);
    session.Press("C-c");
    ExpectRestored(session.WaitForEnd(), 130);
    EXPECT_EQ(DiffPaneAndModel(session.Capture(), want.screen), "");
}

TEST(Interruption, SignalsEndTheRunWith128PlusTheirNumber) {
    struct Case {
        int signal;
        int status;
    };
    const Case cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        TmuxSession session(Transport());
        session.WaitForModel(TransportAfter({}).screen);
        const int pid = session.ProgramPid();
        ASSERT_GT(pid, 0);
        kill(pid, c.signal);
        ExpectRestored(session.WaitForEnd(), c.status);
    }
}

TEST(EndOfInput, ClosingTheTerminalEndsTheRunWithStatus1) {
    // With hang-ups ignored it is the end of input that ends the run.
    SessionOptions options = Transport();
    options.ignore_hangup = true;
    TmuxSession session(options);
    session.TypeCodes(Keys("3\r"));
    session.WaitForModel(TransportAfter(Keys("3\r")).screen);
    session.Close();
    const auto end = session.WaitForEnd();
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->status, 1);
}

TEST(Suspension, CtrlZStopsAndFgRepaintsEverything) {
    SessionOptions options = Transport();
    options.job_control = true;
    TmuxSession session(options);
    const std::vector<std::uint8_t> keys = Keys("4\r");
    session.WaitForModel(TransportAfter({}).screen);
    session.TypeCodes(keys);
    const ScriptedRun want = TransportAfter(keys);
    session.WaitForModel(want.screen);

    session.Press("C-z");
    const PaneScreen stopped =
        session.WaitUntil([](const PaneScreen& p) { return p.Contains("Stopped"); });
    ASSERT_TRUE(stopped.Contains("Stopped")) << stopped.Text();
    session.Type("clear; fg");
    session.Press("Enter");
    PaneScreen pane = session.WaitForModel(want.screen);
    EXPECT_EQ(DiffPaneAndModel(pane, want.screen), "");

    // The keyboard works as before.
    const std::vector<std::uint8_t> more = Keys("3");
    session.TypeCodes(more);
    std::vector<std::uint8_t> all = keys;
    all.insert(all.end(), more.begin(), more.end());
    pane = session.WaitForModel(TransportAfter(all).screen);
    EXPECT_EQ(DiffPaneAndModel(pane, TransportAfter(all).screen), "");
    all.push_back(Enter);
    const std::vector<std::uint8_t> whole = RestOfRun(all, 4, 3);
    session.TypeCodes(std::span(whole).subspan(all.size() - 1));
    ExpectRestored(session.WaitForEnd(), 0);
}

TEST(TerminalSize, TooSmallShowsANoticeAndDropsKeysUntilLargeEnough) {
    SessionOptions options = Transport();
    options.height = 24;
    TmuxSession session(options);
    PaneScreen pane = session.WaitUntil(
        [](const PaneScreen& p) { return p.Contains("80 x 24") && p.Contains("80 x 25"); });
    EXPECT_TRUE(pane.Contains("80 x 24") && pane.Contains("80 x 25")) << pane.Text();

    session.TypeCodes(Keys("3\r"));
    // A resize that leaves it too small is seen after the keys typed before it.
    session.Resize(79, 24);
    pane = session.WaitUntil([](const PaneScreen& p) { return p.Contains("79 x 24"); });
    EXPECT_TRUE(pane.Contains("79 x 24")) << pane.Text();

    session.Resize(80, 25);
    const ScriptedRun fresh = TransportAfter({});
    pane = session.WaitForModel(fresh.screen);
    EXPECT_EQ(DiffPaneAndModel(pane, fresh.screen), "");

    session.TypeCodes(RestOfRun(Keys("3\r4\r"), 3, 4));
    ExpectRestored(session.WaitForEnd(), 0);
}

TEST(TerminalSize, EveryResizeRepaintsTheModel) {
    struct Size {
        int width, height;
        bool large_enough;
    };
    const Size sizes[] = {{100, 30, true}, {80, 25, true},  {60, 20, false},
                          {120, 40, true}, {80, 24, false}, {81, 25, true}};
    TmuxSession session(Transport());
    const std::vector<std::uint8_t> keys = Keys("3\r2");
    session.TypeCodes(keys);
    const ScriptedRun want = TransportAfter(keys);
    session.WaitForModel(want.screen);
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        session.Resize(size.width, size.height);
        if (size.large_enough) {
            const PaneScreen pane = session.WaitForModel(want.screen);
            EXPECT_EQ(DiffPaneAndModel(pane, want.screen), "");
            EXPECT_EQ(pane.width, size.width);
            for (int y = ScreenHeight + 1; y <= pane.height; ++y) {
                EXPECT_EQ(pane.Row(y), "") << "row " << y;
            }
        } else {
            const std::string have =
                std::to_string(size.width) + " x " + std::to_string(size.height);
            const PaneScreen pane =
                session.WaitUntil([&](const PaneScreen& p) { return p.Contains(have); });
            EXPECT_TRUE(pane.Contains(have)) << pane.Text();
        }
    }
}

TEST(Presentation, ATypedKeySendsOnlyWhatChanged) {
    TmuxSession session(Transport());
    const std::vector<std::uint8_t> keys = Keys("3\r");
    session.TypeCodes(keys);
    session.WaitForModel(TransportAfter(keys).screen);
    session.Record();
    session.Type("4");
    session.WaitForModel(TransportAfter(Keys("3\r4")).screen);
    std::string sent;
    for (int k = 0; k < 250 && sent.find('4') == std::string::npos; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sent = session.Recorded();
    }
    ASSERT_NE(sent.find('4'), std::string::npos) << sent;
    // One digit in colour, give or take the cursor's move: far from the
    // screen's 2000 cells, and no clearing.
    EXPECT_LT(sent.size(), 64u) << sent;
    EXPECT_EQ(sent.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(sent.find("\x1b[J"), std::string::npos);
}

TEST(Waiting, AWaitForAKeyUsesNoProcessorTime) {
    TmuxSession session(Transport());
    session.WaitForModel(TransportAfter({}).screen);
    const int pid = session.ProgramPid();
    ASSERT_GT(pid, 0);
    auto ticks = [pid] {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // Fields after the command name, which is in parentheses: utime is
        // the 14th field of the line, stime the 15th.
        std::istringstream rest(text.substr(text.rfind(')') + 2));
        std::string field;
        long utime = 0;
        long stime = 0;
        for (int k = 3; k <= 15 && rest >> field; ++k) {
            if (k == 14) {
                utime = std::stol(field);
            } else if (k == 15) {
                stime = std::stol(field);
            }
        }
        return utime + stime;
    };
    const long before = ticks();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // A loop that kept checking would have used most of the half second.
    EXPECT_LE(ticks() - before, 2);
}

TEST(Refusal, ATerminalThatCannotBeDrivenGetsOneLineAndNothingDrawn) {
    struct Case {
        const char* what;
        const char* term;
        const char* redirect;
        const char* line;
    };
    const Case cases[] = {
        {"input from a file", "xterm-256color", "< /dev/null",
         "transport: standard input is not a terminal\n"},
        {"output to a file", "xterm-256color", "> /dev/null",
         "transport: standard output is not a terminal\n"},
        {"a dumb terminal", "dumb", "",
         "transport: the terminal cannot place the cursor (TERM=dumb)\n"},
        {"an unknown terminal", "no-such-terminal", "",
         "transport: unknown terminal type (TERM=no-such-terminal)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionOptions options = Transport();
        options.term = c.term;
        options.redirect = c.redirect;
        TmuxSession session(options);
        const auto end = session.WaitForEnd();
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->status, 2);
        EXPECT_EQ(end->stderr_text, c.line);
        EXPECT_TRUE(SaneStty(end->stty)) << end->stty;
        EXPECT_TRUE(session.Capture().Blank()) << session.Capture().Text();
    }
}

} // namespace
