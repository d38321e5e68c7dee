// Problems from files on a real terminal: a file's problem is typed into
// the entry and leaves the screen a user typing it would see; a saved
// problem gives the same run again; the file saved to is, however the run
// ends, either the old one or the whole new one.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "big_m.h"
#include "runs.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The values of OpenFiveByFive in a file with a byte-order mark, comments,
// CR LF line ends, tabs and no line end at the very end.
const std::string FiveByFiveFile = "\xEF\xBB\xBF# Five by five, more demand than supply\r\n"
                                   "5\t5\r\n"
                                   "10 20 30 40 50  # supplies\r\n"
                                   "30 40 50\r\n60 70\r\n"
                                   "8 1 5 1 6\r\n9 1 6 6 3\r\n1 8 7 2 8\r\n3 5 8 9 1\r\n"
                                   "2 1 7 6 4";

// Leading zeros, typed as they stand, and a comment in Cyrillic letters.
const std::string LeadingZerosFile = "# \xD0\xB5\xD1\x81\xD0\xB5\xD0\xBF\n"
                                     "02 002\n0010 000020\n015 15\n0001 2\n3 0004\n";
const std::string LeadingZerosKeys = "02\r002\r0010\r000020\r015\r15\r0001\r2\r3\r0004\r";

bool SamePanes(const PaneScreen& a, const PaneScreen& b) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    for (std::size_t k = 0; k < a.cells.size(); ++k) {
        if (a.cells[k].ch != b.cells[k].ch || a.cells[k].colour != b.cells[k].colour) {
            return false;
        }
    }
    return true;
}

// From the first wait after the entry, each key typed with the screen of
// every wait checked, to the final key and the terminal given back.
void PlayFromEntry(TmuxSession& session, const std::vector<std::uint8_t>& whole, std::size_t entry,
                   FirstPlanRule firstPlan = FirstPlanRule::RowMinimum) {
    for (std::size_t typed = entry; typed < whole.size(); ++typed) {
        const ScreenModel want = TransportAfter(std::span(whole).first(typed), firstPlan).screen;
        const PaneScreen pane = session.WaitForModel(want);
        ASSERT_EQ(DiffPaneAndModel(pane, want), "") << "after " << typed << " keys";
        if (typed + 1 == whole.size()) {
            EXPECT_TRUE(pane.Row(1).find("Sheshim tiimdi") != std::string::npos) << pane.Row(1);
        }
        session.TypeCodes(std::span(whole).subspan(typed, 1));
    }
    ExpectGivenBack(session, session.WaitForEnd(), 0, TransportAfter(whole, firstPlan).screen);
}

TEST(FileRun, TheScreenAfterTheEntryIsTheOneOfTheSameValuesTypedKeyByKey) {
    struct Case {
        const char* what;
        std::string text;
        std::string keys; // the same values typed
    };
    const Case cases[] = {
        {"the example, closed 3 x 3", ExampleFile(), ClosedThreeByThree()},
        {"5 x 5 with more demand than supply", FiveByFiveFile, OpenFiveByFive()},
        {"leading zeros", LeadingZerosFile, LeadingZerosKeys},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string file = folder.Write("problem.txt", c.text);
        const std::vector<std::uint8_t> entry = Keys(c.keys);
        const ScreenModel entered = TransportAfter(entry).screen;

        TmuxSession typed(TransportFromShell());
        typed.WaitForModel(TransportAfter({}).screen);
        typed.TypeCodes(entry);
        const PaneScreen typed_pane = typed.WaitForModel(entered);
        ASSERT_EQ(DiffPaneAndModel(typed_pane, entered), "");

        TmuxSession session(TransportWith({file}));
        const PaneScreen pane = session.WaitForModel(entered);
        ASSERT_EQ(DiffPaneAndModel(pane, entered), "");
        EXPECT_TRUE(SamePanes(pane, typed_pane)) << pane.Text() << "\n" << typed_pane.Text();
        EXPECT_EQ(session.Cursor(), typed.Cursor());
        PlayFromEntry(session, ToTheEnd(entry), entry.size());
    }
}

// Under each rule of the first plan, typed in and from a file, the run shows
// the tables that start from that rule's first plan, every wait as the
// screen model has it, to "Sheshim tiimdi". On this problem the four first
// plans all differ, so a rule that did not reach the run would show.
TEST(FirstPlanRun, EachRuleTypedInAndFromAFileRunsToTheOptimum) {
    struct Case {
        const char* name;
        FirstPlanRule rule;
    };
    const Case cases[] = {
        {"row-minimum", FirstPlanRule::RowMinimum},
        {"north-west", FirstPlanRule::NorthWest},
        {"least-cost", FirstPlanRule::LeastCost},
        {"vogel", FirstPlanRule::Vogel},
    };
    const std::string keys = OpenFiveByFive();
    const std::vector<std::uint8_t> entry = Keys(keys);
    std::vector<ScreenModel> firstTables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> whole = ToTheEnd(entry, c.rule);
        // The entry's keys, the key of the open problem's message: the first table.
        firstTables.push_back(
            TransportAfter(std::span(whole).first(entry.size() + 1), c.rule).screen);
        for (const ScreenModel& other : std::span(firstTables).first(firstTables.size() - 1)) {
            EXPECT_NE(ScreenText(firstTables.back()), ScreenText(other));
        }
        {
            TmuxSession typed(TransportWith({"--first-plan", c.name}));
            typed.WaitForModel(TransportAfter({}).screen);
            typed.TypeCodes(entry);
            PlayFromEntry(typed, whole, entry.size(), c.rule);
        }
        TempFolder folder;
        const std::string file = folder.Write("problem.txt", FiveByFiveFile);
        TmuxSession fromFile(TransportWith({file, "--first-plan=" + std::string(c.name)}));
        PlayFromEntry(fromFile, whole, entry.size(), c.rule);
    }
}

// A file that holds M runs as with --blocked-routes, without the option:
// its M is typed as the key M and taken; so is the same problem typed with
// the option. Every wait as the screen model has it, to the end that says
// a blocked route is needed.
TEST(FileRun, AFileWithMRunsAsWithBlockedRoutes) {
    const std::string text = "# Row 2 can send only 25 of its 30 off the blocked routes.\n"
                             "3 3\n20 30 10\n15 25 20\n3 1 2\nM 4 M\n2 M 5\n";
    const std::string keys =
        ProblemKeys({20, 30, 10}, {15, 25, 20},
                    {{3, 1, 2}, {BlockedCost, 4, BlockedCost}, {2, BlockedCost, 5}});
    const auto blockedAfter = [](std::span<const std::uint8_t> typed) {
        return RunScripted(
            [](Console& con) {
                Problem p;
                p.BlockedRoutes = true;
                RunProgram(p, con);
            },
            typed);
    };
    std::vector<std::uint8_t> whole = Keys(keys);
    const std::size_t entry = whole.size();
    while (!blockedAfter(whole).ended) {
        whole.push_back('x');
    }
    TempFolder folder;
    const std::string file = folder.Write("blocked.txt", text);
    for (const bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "from the file" : "typed with --blocked-routes");
        TmuxSession session(fromFile ? TransportWith({file}) : TransportWith({"--blocked-routes"}));
        if (!fromFile) {
            session.WaitForModel(blockedAfter({}).screen);
            session.TypeCodes(std::span(whole).first(entry));
        }
        for (std::size_t typed = entry; typed < whole.size(); ++typed) {
            const ScreenModel want = blockedAfter(std::span(whole).first(typed)).screen;
            const PaneScreen pane = session.WaitForModel(want);
            ASSERT_EQ(DiffPaneAndModel(pane, want), "") << "after " << typed << " keys";
            session.TypeCodes(std::span(whole).subspan(typed, 1));
        }
        const ScreenModel last = blockedAfter(whole).screen;
        EXPECT_NE(ScreenText(last).find("Zhabik bagit kerek"), std::string::npos);
        ExpectGivenBack(session, session.WaitForEnd(), 0, last);
    }
}

const std::string Heading =
    "# suppliers consumers / supplies / demands / costs, one line per supplier\n";

TEST(SaveTo, ASavedProblemReadBackGivesTheSameRun) {
    struct Case {
        const char* what;
        std::string file; // a problem file to start from, or none
        std::string keys; // the entry's keys, typed or from the file
        std::string saved;
    };
    // The last demand mistyped and mended: what is saved is what was entered.
    std::string mended = OpenFiveByFive();
    mended.replace(mended.find("70\r"), 3, "7000000\r\b\b\b\b\b\r");
    const Case cases[] = {
        {"typed, with a mended entry", "", mended,
         Heading + "5 5\n10 20 30 40 50\n30 40 50 60 70\n8 1 5 1 6\n9 1 6 6 3\n1 8 7 2 8\n"
                   "3 5 8 9 1\n2 1 7 6 4\n"},
        {"from a file with leading zeros", LeadingZerosFile, LeadingZerosKeys,
         Heading + "2 2\n10 20\n15 15\n1 2\n3 4\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string out = folder.Path("saved.txt");
        std::vector<std::string> arguments = {"--save", out};
        if (!c.file.empty()) {
            arguments.push_back(folder.Write("problem.txt", c.file));
        }
        const std::vector<std::uint8_t> entry = Keys(c.keys);
        const std::vector<std::uint8_t> whole = ToTheEnd(entry);
        {
            TmuxSession session(TransportWith(arguments));
            if (c.file.empty()) {
                session.WaitForModel(TransportAfter({}).screen);
                session.TypeCodes(entry);
            }
            PlayFromEntry(session, whole, entry.size());
        }
        EXPECT_EQ(folder.Read("saved.txt"), c.saved);
        EXPECT_EQ(folder.Names().size(), c.file.empty() ? 1u : 2u) << "a temporary file is left";

        TmuxSession again(TransportWith({out}));
        PlayFromEntry(again, whole, entry.size());
    }
}

// Until the process has ended, within the polls.
bool Ended(int pid) {
    for (int k = 0; k < 1000 && !ProcessEnded(pid); ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ProcessEnded(pid);
}

TEST(SaveTo, HoweverTheRunEndsTheFileIsTheOldOneOrTheWholeNewOne) {
    const std::string old_text = "# last week's problem\n2 2\n5 5\n5 5\n1 2\n3 4\n";
    const std::string closed = ClosedThreeByThree();
    const std::string new_text = Heading + "3 3\n50 20 10\n20 40 20\n1 1 6\n5 8 8\n8 2 8\n";
    struct Moment {
        const char* what;
        std::size_t keys;
        bool saved;
    };
    const Moment moments[] = {
        // The temporary file is there, its problem not yet entered.
        {"in the costs", closed.find("5\r8\r8\r"), false},
        {"at the first table", closed.size(), true},
    };
    struct Way {
        const char* what;
        int signal;      // sent, or else
        const char* key; // typed, or else the terminal closed
    };
    const Way ways[] = {
        {"killed", SIGKILL, nullptr},
        {"terminated", SIGTERM, nullptr},
        {"Ctrl+C", 0, "C-c"},
        {"the terminal closed", 0, nullptr},
    };
    // Closing a terminal sends more than one hang-up: a second one raised
    // right after the program gives its handlers back, while it still has
    // the temporary file to remove, must wait for that.
    struct Second {
        const char* what;
        std::vector<std::string> environment;
    };
    const Second seconds[] = {
        {"", {}},
        {" and hung up on again as the handlers are given back",
         {"LD_PRELOAD=" + std::string(RAISE_SHIM), "RAISE_SHIM_SIGNAL=" + std::to_string(SIGHUP),
          "RAISE_SHIM_RESTORED=1"}},
    };
    for (const Moment& moment : moments) {
        for (const Way& way : ways) {
            for (const Second& second : seconds) {
                SCOPED_TRACE(std::string(way.what) + " " + moment.what + second.what);
                TempFolder folder;
                const std::string out = folder.Write("problem.txt", old_text);
                SessionOptions options = TransportWith({"--save", out});
                options.environment = second.environment;
                TmuxSession session(options);
                session.WaitForModel(TransportAfter({}).screen);
                const std::vector<std::uint8_t> keys = Keys(closed.substr(0, moment.keys));
                session.Paste(closed.substr(0, moment.keys));
                const ScreenModel want = TransportAfter(keys).screen;
                ASSERT_EQ(DiffPaneAndModel(session.WaitForModel(want), want), "");
                // Before the save the old file and the temporary one are
                // there, after it the new file alone.
                EXPECT_EQ(folder.Names().size(), moment.saved ? 1u : 2u);
                EXPECT_EQ(folder.Read("problem.txt"), moment.saved ? new_text : old_text);

                const int pid = session.ProgramPid();
                ASSERT_GT(pid, 0);
                if (way.signal != 0) {
                    kill(pid, way.signal);
                } else if (way.key != nullptr) {
                    session.Press(way.key);
                } else {
                    session.Close();
                }
                ASSERT_TRUE(Ended(pid));
                EXPECT_EQ(folder.Read("problem.txt"), moment.saved ? new_text : old_text);
                // Only a kill, which nothing can see to, leaves the
                // temporary file.
                const bool left = way.signal == SIGKILL && !moment.saved;
                EXPECT_EQ(folder.Names().size(), left ? 2u : 1u);
            }
        }
    }
}

TEST(SaveTo, ASaveThatFailsIsToldOnceTheTerminalIsGivenBack) {
    struct Case {
        const char* what;
        void (*spoil)(const TempFolder& folder);
        const char* reason;
    };
    const Case cases[] = {
        {"a folder made with the file's name",
         [](const TempFolder& folder) { fs::create_directory(folder.Path("saved.txt")); },
         "Is a directory"},
        {"the folder removed", [](const TempFolder& folder) { fs::remove_all(folder.Path()); },
         "No such file or directory"},
    };
    const std::vector<std::uint8_t> whole = ToTheEnd(Keys(ClosedThreeByThree()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string out = folder.Path("saved.txt");
        TmuxSession session(TransportWith({"--save", out}));
        session.WaitForModel(TransportAfter({}).screen);
        c.spoil(folder);
        // The run goes on as if nothing were wrong.
        session.TypeCodes(std::span(whole).first(whole.size() - 1));
        const ScreenModel last = TransportAfter(std::span(whole).first(whole.size() - 1)).screen;
        ASSERT_EQ(DiffPaneAndModel(session.WaitForModel(last), last), "");
        session.TypeCodes(std::span(whole).last(1));
        ExpectGivenBack(session, session.WaitForEnd(), 1, TransportAfter(whole).screen,
                        Glyphs::AsModel, out + ": cannot save: " + c.reason + "\n");
        // No temporary file is left: only what the test made is there.
        EXPECT_LE(folder.Names().size(), 1u);
        EXPECT_FALSE(fs::exists(out) && !fs::is_empty(out));
    }
}

} // namespace
