// The program on a real terminal: what it shows matches the screen model of
// the same keys, and the terminal is given back whole on every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "runs.h"

namespace {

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
    return ToTheEnd(keys);
}

void ExpectRestored(const std::optional<ProgramEnd>& end, int status) {
    ASSERT_TRUE(end.has_value()) << "the program did not end";
    EXPECT_EQ(end->status, status);
    EXPECT_TRUE(SaneStty(end->stty)) << end->stty;
}

// A moment in a whole run: the keys of the run to its end, and how many of
// them take it there.
struct Moment {
    const char* what;
    std::vector<std::uint8_t> keys;
    std::size_t at;

    std::span<const std::uint8_t> Before() const { return std::span(keys).first(at); }
    std::span<const std::uint8_t> After() const { return std::span(keys).subspan(at); }
    ScreenModel Screen() const { return TransportAfter(Before()).screen; }
    ScreenModel Last() const { return TransportAfter(keys).screen; }
};

std::vector<Moment> Moments() {
    const std::string closed = ClosedThreeByThree();
    const std::string open = OpenFiveByFive();
    const std::vector<std::uint8_t> closed_run = ToTheEnd(Keys(closed));
    const std::vector<std::uint8_t> open_run = ToTheEnd(Keys(open));
    return {
        {"at a count", closed_run, 2},
        // The first digit of the first demand typed.
        {"in the entry", closed_run, closed.find("20\r40") + 1},
        // The estimates and the cycle of the first table.
        {"at a table", closed_run, closed.size() + 1},
        // After the key for the open problem and the first table's key.
        {"at a table down to row 25", open_run, open.size() + 2},
    };
}

// Starts the run and takes it to the moment, its keys pasted.
void Reach(TmuxSession& session, const Moment& moment) {
    session.WaitForModel(TransportAfter({}).screen);
    const auto before = moment.Before();
    session.Paste(std::string(before.begin(), before.end()));
    const ScreenModel want = moment.Screen();
    ASSERT_EQ(DiffPaneAndModel(session.WaitForModel(want), want), "");
}

void Paste(TmuxSession& session, std::span<const std::uint8_t> keys) {
    session.Paste(std::string(keys.begin(), keys.end()));
}

// Whether every one of the processes has ended within the polls.
bool AllEnd(const std::vector<int>& pids) {
    for (int k = 0; k < 250; ++k) {
        if (std::all_of(pids.begin(), pids.end(), ProcessEnded)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(CountPrompts, EveryKeyTypedShowsWhatTheModelShows) {
    // A count out of range, an empty line, a typing error mended with
    // Backspace, then two good counts and a whole small problem.
    const std::vector<std::uint8_t> keys = RestOfRun(
        {'1', KeyEnter, '3', KeyEnter, KeyEnter, '3', KeyBackspace, '2', KeyEnter, '4', KeyEnter},
        2, 4);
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
        EXPECT_EQ(session.Cursor(), CursorOf(want.screen));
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
            EXPECT_EQ(pane.At(1, rows + 1).colour, -1) << "the shell writes in a colour left set";
            for (int x = 1; x <= pane.width; ++x) {
                pane.cells[static_cast<std::size_t>(rows * pane.width + x - 1)] = PaneCell{};
            }
            EXPECT_EQ(DiffPaneAndModel(pane, last.screen), "");
        } else {
            // Full to the terminal's last line: the screen stays from its
            // first row on, and its bottom row makes way for the shell.
            EXPECT_EQ(pane.Row(c.height), "next");
            EXPECT_EQ(pane.At(1, c.height).colour, -1) << "the shell writes in a colour left set";
            for (int x = 1; x <= pane.width; ++x) {
                pane.cells[static_cast<std::size_t>((c.height - 1) * pane.width + x - 1)] =
                    PaneCell{};
            }
            ScreenModel kept = last.screen;
            kept.MoveTo(1, ScreenHeight);
            kept.ClearToEndOfRow();
            EXPECT_EQ(DiffPaneAndModel(pane, kept), "");
        }
    }
}

TEST(Interruption, EndsTheRunAnywhereAndGivesTheTerminalBack) {
    // The keys that signal, and every signal whose default would end the
    // program with the terminal still set up for it.
    struct Way {
        const char* key; // typed, or else the signal sent
        int signal;
    };
    const Way ways[] = {
        {"C-c", SIGINT},    {"C-\\", SIGQUIT},  {nullptr, SIGTERM}, {nullptr, SIGHUP},
        {nullptr, SIGUSR1}, {nullptr, SIGUSR2}, {nullptr, SIGALRM}, {nullptr, SIGPIPE},
    };
    for (const Moment& moment : Moments()) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.key != nullptr ? way.key : strsignal(way.signal)) + " " +
                         moment.what);
            TmuxSession session(TransportFromShell());
            ASSERT_NO_FATAL_FAILURE(Reach(session, moment));
            if (way.key != nullptr) {
                session.Press(way.key);
            } else {
                const int pid = session.ProgramPid();
                ASSERT_GT(pid, 0);
                kill(pid, way.signal);
            }
            ExpectGivenBack(session, session.WaitForEnd(), 128 + way.signal, moment.Screen());
        }
    }
}

TEST(Interruption, AShellScriptThatRunsTheProgramEndsAsWithAnyProgram) {
    // bash goes on with a script when the program it waits for ends by
    // itself after Ctrl+C, as one that handles the key would, and stops only
    // when the signal has ended the program. After Ctrl+\ it goes on either
    // way, and tells that the signal ended the program.
    struct Way {
        const char* key;
        const char* shown; // in the pane once the shell has answered
        const char* not_shown;
    };
    const Way ways[] = {
        {"C-c", "status 130", "the script went on"},
        {"C-\\", "Quit", nullptr},
    };
    const ScreenModel first = TransportAfter({}).screen;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.key);
        SessionOptions options = TransportFromShell();
        options.bare = true;
        options.script_shell = "bash";
        TmuxSession session(options);
        ASSERT_EQ(DiffPaneAndModel(session.WaitForModel(first), first), "");
        session.Press(way.key);
        auto prompt = [](const PaneScreen& p) {
            for (int y = 2; y <= p.height; ++y) {
                if (p.Row(y).starts_with("$")) {
                    return true;
                }
            }
            return false;
        };
        PaneScreen pane = session.WaitUntil(prompt);
        ASSERT_TRUE(prompt(pane)) << pane.Text();
        session.Type("echo \"status $?\"");
        session.Press("Enter");
        pane = session.WaitUntil([&](const PaneScreen& p) { return p.Contains("status "); });
        EXPECT_TRUE(pane.Contains(way.shown)) << pane.Text();
        if (way.not_shown != nullptr) {
            EXPECT_FALSE(pane.Contains(way.not_shown)) << pane.Text();
        }
        EXPECT_TRUE(session.CursorVisible());
        EXPECT_TRUE(session.ShellAnswers()) << session.Capture().Text();
    }
}

TEST(Hangup, ClosingTheWindowEndsTheRunAndLeavesNoProcessBehind) {
    for (const bool interactive : {false, true}) {
        for (const Moment& moment : Moments()) {
            SCOPED_TRACE(std::string(interactive ? "interactive shell " : "plain shell ") +
                         moment.what);
            TmuxSession session(interactive ? TransportFromShell() : Transport());
            ASSERT_NO_FATAL_FAILURE(Reach(session, moment));
            const std::vector<int> processes = session.Processes();
            ASSERT_GE(processes.size(), 2u);
            session.Close();
            EXPECT_TRUE(AllEnd(processes));
        }
    }
}

TEST(EndOfInput, ClosingTheTerminalEndsTheRunWithStatus1) {
    // With hang-ups ignored it is the end of input that ends the run.
    for (const Moment& moment : Moments()) {
        SCOPED_TRACE(moment.what);
        SessionOptions options = Transport();
        options.ignore_hangup = true;
        TmuxSession session(options);
        ASSERT_NO_FATAL_FAILURE(Reach(session, moment));
        const int pid = session.ProgramPid();
        ASSERT_GT(pid, 0);
        session.Close();
        const auto end = session.WaitForEnd();
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->status, 1);
        EXPECT_TRUE(AllEnd({pid}));
    }
}

// Ctrl+Z, and the shell's word that the job has stopped.
void StopWithCtrlZ(TmuxSession& session) {
    session.Press("C-z");
    const PaneScreen stopped =
        session.WaitUntil([](const PaneScreen& p) { return p.Contains("Stopped"); });
    ASSERT_TRUE(stopped.Contains("Stopped")) << stopped.Text();
}

TEST(Suspension, CtrlZStopsAndFgRepaintsEverything) {
    for (const Moment& moment : Moments()) {
        SCOPED_TRACE(moment.what);
        TmuxSession session(TransportFromShell());
        ASSERT_NO_FATAL_FAILURE(Reach(session, moment));
        ASSERT_NO_FATAL_FAILURE(StopWithCtrlZ(session));
        // A new size meanwhile is seen to on the way back.
        session.Resize(100, 30);
        session.Type("clear; fg");
        session.Press("Enter");
        const ScreenModel want = moment.Screen();
        const PaneScreen back = session.WaitForModel(want);
        EXPECT_EQ(DiffPaneAndModel(back, want), "");
        EXPECT_EQ(back.width, 100);
        EXPECT_TRUE(back.BlankBeyond(ScreenWidth, ScreenHeight)) << back.Text();

        // The keyboard works as before, to the end of the run.
        session.TypeCodes(moment.After().first(1));
        const ScreenModel next = TransportAfter(std::span(moment.keys).first(moment.at + 1)).screen;
        EXPECT_EQ(DiffPaneAndModel(session.WaitForModel(next), next), "");
        Paste(session, moment.After().subspan(1));
        ExpectGivenBack(session, session.WaitForEnd(), 0, moment.Last());
    }
}

TEST(Suspension, AStoppedRunEndsWhenKilledOrHungUp) {
    // The shell sends a stopped job SIGCONT after SIGTERM or SIGHUP; the
    // program wakes up in the background, where the terminal is the shell's.
    struct Way {
        const char* command; // typed at the shell's prompt, or else the window closed
        int status;
    };
    const Way ways[] = {
        {"kill %1", 128 + SIGTERM},
        {"kill -HUP %1", 128 + SIGHUP},
        {nullptr, 0},
    };
    const Moment moment = Moments()[2];
    for (const Way& way : ways) {
        SCOPED_TRACE(way.command != nullptr ? way.command : "the window closed");
        TmuxSession session(TransportFromShell());
        ASSERT_NO_FATAL_FAILURE(Reach(session, moment));
        ASSERT_NO_FATAL_FAILURE(StopWithCtrlZ(session));
        if (way.command == nullptr) {
            const std::vector<int> processes = session.Processes();
            ASSERT_GE(processes.size(), 3u);
            session.Close();
            EXPECT_TRUE(AllEnd(processes));
            continue;
        }
        session.Type(way.command);
        session.Press("Enter");
        const auto end = session.WaitForEnd();
        ASSERT_TRUE(end.has_value()) << "the program did not end:\n" << session.Capture().Text();
        EXPECT_EQ(end->status, way.status);
        // The job ended in the background, its terminal the shell's, in the
        // modes of the shell's line editing: that the shell takes a command
        // tells that the program left it alone.
        EXPECT_TRUE(session.CursorVisible());
        EXPECT_TRUE(session.ShellAnswers()) << session.Capture().Text();
    }
}

TEST(Suspension, InTheBackgroundTheRunWaitsUntilFgOrKill) {
    // bg continues the stopped program where the terminal is the shell's: it
    // waits without touching the terminal. fg brings it back; kill %1 ends it.
    const Moment moment = Moments()[2];
    for (const bool fg : {true, false}) {
        SCOPED_TRACE(fg ? "fg" : "kill %1");
        SessionOptions options = TransportFromShell();
        options.bare = true;
        TmuxSession session(options);
        ASSERT_NO_FATAL_FAILURE(Reach(session, moment));
        // Stopped once by Ctrl+Z, and not again in the background.
        auto stops = [](const PaneScreen& p) {
            const std::string text = p.Text();
            int n = 0;
            for (std::size_t at = text.find("Stopped"); at != std::string::npos;
                 at = text.find("Stopped", at + 1)) {
                ++n;
            }
            return n;
        };
        ASSERT_NO_FATAL_FAILURE(StopWithCtrlZ(session));
        session.Type("bg; jobs");
        session.Press("Enter");
        PaneScreen pane =
            session.WaitUntil([](const PaneScreen& p) { return p.Contains("Running"); });
        ASSERT_TRUE(pane.Contains("Running")) << pane.Text();
        EXPECT_EQ(stops(pane), 1) << pane.Text();
        if (fg) {
            session.Type("clear; fg");
            session.Press("Enter");
            const ScreenModel want = moment.Screen();
            EXPECT_EQ(DiffPaneAndModel(session.WaitForModel(want), want), "");
            Paste(session, moment.After());
            const int prompt_row = RowsInUse(moment.Last()) + 1;
            pane = session.WaitUntil(
                [&](const PaneScreen& p) { return p.Row(prompt_row).starts_with("$"); });
            EXPECT_EQ(DiffLastScreen(pane, moment.Last()), "");
            session.Type("echo \"status $?\"");
            session.Press("Enter");
            pane = session.WaitUntil([](const PaneScreen& p) { return p.Contains("status 0"); });
            EXPECT_TRUE(pane.Contains("status 0")) << pane.Text();
        } else {
            session.Type("kill %1; wait %1; echo \"status $?\"");
            session.Press("Enter");
            pane = session.WaitUntil([](const PaneScreen& p) { return p.Contains("status 143"); });
            EXPECT_TRUE(pane.Contains("status 143")) << pane.Text();
        }
        EXPECT_TRUE(session.CursorVisible());
        EXPECT_TRUE(session.ShellAnswers()) << session.Capture().Text();
    }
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

TEST(TerminalSize, EveryResizeRepaintsTheModelAndTheRunGoesOn) {
    struct Size {
        int width, height;
        bool large_enough;
    };
    const Size sizes[] = {{100, 40, true}, {80, 25, true}, {60, 20, false}, {120, 40, true},
                          {80, 24, false}, {80, 25, true}, {80, 24, false}, {81, 25, true}};
    for (const Moment& moment : Moments()) {
        SCOPED_TRACE(moment.what);
        TmuxSession session(TransportFromShell());
        ASSERT_NO_FATAL_FAILURE(Reach(session, moment));
        const ScreenModel want = moment.Screen();
        for (const Size& size : sizes) {
            const std::string have =
                std::to_string(size.width) + " x " + std::to_string(size.height);
            SCOPED_TRACE(have);
            session.Resize(size.width, size.height);
            if (size.large_enough) {
                // The top-left 80 x 25 as the model, the rest blank.
                const PaneScreen pane = session.WaitForModel(want);
                EXPECT_EQ(DiffPaneAndModel(pane, want), "");
                EXPECT_EQ(pane.width, size.width);
                EXPECT_EQ(pane.height, size.height);
                EXPECT_TRUE(pane.BlankBeyond(ScreenWidth, ScreenHeight)) << pane.Text();
            } else {
                const PaneScreen pane =
                    session.WaitUntil([&](const PaneScreen& p) { return p.Contains(have); });
                EXPECT_TRUE(pane.Contains(have)) << pane.Text();
            }
        }
        Paste(session, moment.After());
        ExpectGivenBack(session, session.WaitForEnd(), 0, moment.Last());
    }
}

TEST(TerminalSize, TheNoticeShowsBothSizesDownTo10By2) {
    struct Case {
        int width, height;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {20, 5, {"Tim kishi: 20 x 5", "Kerek: 80 x 25"}},
        {10, 3, {"Tim kishi:", "10 x 3", ">= 80 x 25"}},
        {10, 2, {"10 x 2", ">= 80 x 25"}},
    };
    const ScreenModel fresh = TransportAfter({}).screen;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        SessionOptions options = Transport();
        options.width = c.width;
        options.height = c.height;
        TmuxSession session(options);
        auto shown = [&](const PaneScreen& p) {
            for (int y = 1; y <= p.height; ++y) {
                const std::string want = y <= static_cast<int>(c.rows.size())
                                             ? c.rows[static_cast<std::size_t>(y - 1)]
                                             : "";
                if (p.Row(y) != want) {
                    return false;
                }
            }
            return true;
        };
        const PaneScreen pane = session.WaitUntil(shown);
        EXPECT_TRUE(shown(pane)) << pane.Text();
        session.Resize(80, 25);
        EXPECT_EQ(DiffPaneAndModel(session.WaitForModel(fresh), fresh), "");
    }
}

TEST(Padding, NoPaddingOfTheDescriptionReachesTheTerminal) {
    // Their strings carry padding, "$<5>" and the like, which only tputs
    // turns into delays: vt100's cursor address and clear, vt220's line
    // drawing (the frame's bar in a locale without it).
    struct Kind {
        const char* term;
        const char* locale;
    };
    const Kind kinds[] = {{"vt100", "C.UTF-8"}, {"vt220", "C"}};
    const std::vector<std::uint8_t> keys = ToTheEnd(Keys(ClosedThreeByThree()));
    const ScreenModel first = TransportAfter({}).screen;
    const ScreenModel last = TransportAfter(keys).screen;
    const int rows = RowsInUse(last);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(std::string(kind.term) + " " + kind.locale);
        SessionOptions options = TransportFromShell();
        options.term = kind.term;
        options.locale = kind.locale;
        options.record = true;
        TmuxSession session(options);
        // No colours on these: the text alone.
        PaneScreen pane = session.WaitUntil(
            [&](const PaneScreen& p) { return SameText(p, first, 1, ScreenHeight); });
        ASSERT_TRUE(SameText(pane, first, 1, ScreenHeight)) << pane.Text();
        Paste(session, keys);
        ExpectRestored(session.WaitForEnd(), 0);
        pane = session.WaitUntil([&](const PaneScreen& p) { return p.Row(rows + 1) == "$"; });
        EXPECT_EQ(pane.Row(rows + 1), "$") << pane.Text();
        EXPECT_TRUE(SameText(pane, last, 1, rows)) << pane.Text();
        EXPECT_FALSE(pane.Contains("$<")) << pane.Text();
        EXPECT_TRUE(session.ShellAnswers()) << session.Capture().Text();
        std::string sent;
        for (int k = 0; k < 250 && sent.find("shell 42") == std::string::npos; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sent = session.Recorded();
        }
        ASSERT_NE(sent.find("shell 42"), std::string::npos);
        EXPECT_EQ(sent.find("$<"), std::string::npos) << sent;
    }
}

TEST(Keypad, CountsAndEntryTypedOnTheKeypadAmidSequencesOfNoKey) {
    // Between the values come sequences that a terminal sends but no key of
    // the program: each is dropped whole, digits and all.
    const std::string stray[] = {
        "\x1b[25~",                     // F13 of vt220
        "\x1b[200~",                    // bracketed paste, start
        "\x1b[201~",                    // and end
        "\x1b[<0;105;25M",              // an SGR mouse report
        "\x1b[M123",                    // an X10 mouse report, its bytes digits
        "\x1b[23;1R",                   // a cursor position report
        "\x1b]11;rgb:0000/0000/0000\a", // an OSC answer
        "\x1bP1$r0m\x1b\\",             // a DCS answer
        "\x1b[1;5C",                    // Ctrl+Right
    };
    TmuxSession session(Transport());
    session.WaitForModel(TransportAfter({}).screen);
    EXPECT_TRUE(session.KeypadApplicationMode());
    const std::string problem = ClosedThreeByThree();
    std::size_t values = 0;
    for (std::size_t k = 0; k < problem.size(); ++k) {
        const char key = problem[k];
        session.Press(key == '\r' ? std::string("KPEnter") : std::string("KP") + key);
        if (key != '\r') {
            continue;
        }
        session.Paste(stray[values++ % std::size(stray)]);
        const ScreenModel want = TransportAfter(Keys(problem.substr(0, k + 1))).screen;
        ASSERT_EQ(DiffPaneAndModel(session.WaitForModel(want), want), "")
            << "after " << k + 1 << " keys";
    }
    const std::vector<std::uint8_t> keys = ToTheEnd(Keys(problem));
    Paste(session, std::span(keys).subspan(problem.size()));
    ExpectRestored(session.WaitForEnd(), 0);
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
        EXPECT_TRUE(session.CursorVisible());
        EXPECT_TRUE(session.Capture().Blank()) << session.Capture().Text();
    }
}

} // namespace
