// The program as a command: bad command lines, bad problem files and
// folders it cannot save to are each refused with one line on standard
// error and a defined status, before the terminal is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/child_on_pty.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The macro has to hold an absolute path: StartProgram moves into the test's folder before execv,
// and execv does not search PATH, so a relative path would be looked up inside that folder.
const std::string Binary = TRANSPORT_BINARY;
// Ends the messages for faults in the options themselves. Faults in a problem file, an output or a
// folder are expected without it, so a new case has to pick the right ending. It carries the line
// feed that ExpectRefused compares.
const std::string SeeHelp = "; see 'transport --help'\n";

const std::string ClosedProblem = "3 3\n50 20 10\n20 40 20\n1 1 6\n5 8 8\n8 2 8\n";
// The same numbers as profits, to be made the largest.
const std::string MaximumProblem = "max\n" + ClosedProblem;

// Refused with status and the one line, and the terminal never touched:
// nothing was sent to it (nor to standard output, which is the terminal)
// and its modes are as they were.
void ExpectRefused(const ChildRun& run, int status, const std::string& line) {
    // The status alone would not tell which fault was met, so callers pass the whole expected line
    // too, with its line feed.
    EXPECT_EQ(run.status, status);
    // Equality, not a search: a second line, or a warning printed before the message, fails the
    // test.
    EXPECT_EQ(run.stderr_text, line);
    // Where a caller sends standard output to a file, a device or a pipe, this still shows that
    // nothing went to the terminal by another way.
    EXPECT_EQ(run.terminal, "");
    EXPECT_TRUE(run.modes_kept);
}

TEST(CommandLine, AWrongOneIsRefusedWithOneLineAndStatus2) {
    // The words after the program's name, and the message without its ending, which the loop adds.
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // Numbers are tried just outside their ranges: 0 and 1000 for 1 to 999, and
    // 18446744073709551616, one above the largest unsigned 64-bit value. Near misses such as '+3',
    // '3 ', '3X4' and '1...9' check that a word must match whole, not just begin well. The line
    // feed in '--bo\ngus' must come out as \x0a, or the message would take two lines. Where a
    // command line has two faults, the expected line fixes which is told.
    const Case cases[] = {
        {{"--bogus"}, "transport: unknown option '--bogus'"},
        {{"-h"}, "transport: unknown option '-h'"},
        {{"--sav", "out.txt"}, "transport: unknown option '--sav'"},
        {{"--bo\ngus"}, "transport: unknown option '--bo\\x0agus'"},
        // The first fault is the one told, even before --help.
        {{"--bogus", "--help"}, "transport: unknown option '--bogus'"},
        {{"--save"}, "transport: missing OUT after '--save'"},
        {{"problem.txt", "--save"}, "transport: missing OUT after '--save'"},
        {{"--save="}, "transport: an empty file name after '--save'"},
        {{"--save", ""}, "transport: an empty file name after '--save'"},
        {{"--save", "a.txt", "--save=b.txt"}, "transport: '--save' given twice"},
        {{"--help=yes"}, "transport: '--help' takes no argument"},
        {{"--version=2"}, "transport: '--version' takes no argument"},
        {{"--first-plan"}, "transport: missing RULE after '--first-plan'"},
        {{"--first-plan", "nw"},
         "transport: '--first-plan' takes row-minimum, north-west, least-cost or vogel, not 'nw'"},
        {{"--first-plan", "Vogel"},
         "transport: '--first-plan' takes row-minimum, north-west, least-cost or vogel, not "
         "'Vogel'"},
        {{"--first-plan="},
         "transport: '--first-plan' takes row-minimum, north-west, least-cost or vogel, not ''"},
        {{"--first-plan", "vogel", "--first-plan=vogel"}, "transport: '--first-plan' given twice"},
        {{"--practice=yes"}, "transport: '--practice' takes no argument"},
        {{"--practice", "a.txt", "--practice"}, "transport: '--practice' given twice"},
        {{"-p"}, "transport: unknown option '-p'"},
        {{"a.txt", "b.txt"}, "transport: one problem file at most, but also 'b.txt'"},
        {{"--", "a.txt", "--save"}, "transport: one problem file at most, but also '--save'"},
        {{""}, "transport: an empty file name"},
        // The worked solution's options, and what goes only with them.
        {{"--format", "text", "a.txt"}, "transport: '--format' needs '--solution'"},
        {{"--format=markdown"}, "transport: '--format' needs '--solution'"},
        {{"-"}, "transport: '-' needs '--solution'"},
        {{"--save", "out.txt", "-"}, "transport: '-' needs '--solution'"},
        {{"--solution"}, "transport: '--solution' needs a FILE"},
        {{"--solution", "--format", "markdown"}, "transport: '--solution' needs a FILE"},
        {{"--solution", "--save", "out.txt", "a.txt"},
         "transport: '--save' and '--solution' do not go together"},
        {{"--practice", "--solution", "a.txt"},
         "transport: '--practice' and '--solution' do not go together"},
        {{"--solution=yes", "a.txt"}, "transport: '--solution' takes no argument"},
        {{"--solution", "--solution", "a.txt"}, "transport: '--solution' given twice"},
        {{"--solution", "a.txt", "--format"},
         "transport: missing text|markdown|html after '--format'"},
        {{"--solution", "--format", "pdf", "a.txt"},
         "transport: '--format' takes text, markdown or html, not 'pdf'"},
        {{"--solution", "--format=", "a.txt"},
         "transport: '--format' takes text, markdown or html, not ''"},
        {{"--solution", "--format", "Markdown", "a.txt"},
         "transport: '--format' takes text, markdown or html, not 'Markdown'"},
        {{"--solution", "--format=text", "--format=text", "a.txt"},
         "transport: '--format' given twice"},
        {{"--solution", "-", "a.txt"}, "transport: one problem file at most, but also 'a.txt'"},
        // The variants' options, each word read whole.
        {{"--variants"}, "transport: missing N after '--variants'"},
        {{"--variants", "0", "--out", "set"},
         "transport: '--variants' takes a number of 1 to 999, not '0'"},
        {{"--variants=1000", "--out", "set"},
         "transport: '--variants' takes a number of 1 to 999, not '1000'"},
        {{"--variants", "+3", "--out", "set"},
         "transport: '--variants' takes a number of 1 to 999, not '+3'"},
        {{"--variants", "3 ", "--out", "set"},
         "transport: '--variants' takes a number of 1 to 999, not '3 '"},
        {{"--variants", "3", "--variants", "3", "--out", "set"},
         "transport: '--variants' given twice"},
        {{"--variants", "3", "--seed", "-1", "--out", "set"},
         "transport: '--seed' takes a number of 0 to 18446744073709551615, not '-1'"},
        {{"--variants", "3", "--seed", "18446744073709551616", "--out", "set"},
         "transport: '--seed' takes a number of 0 to 18446744073709551615, not "
         "'18446744073709551616'"},
        {{"--variants", "3", "--size", "6x2", "--out", "set"},
         "transport: '--size' takes NAxNB, each of 2 to 5, not '6x2'"},
        {{"--variants", "3", "--size", "3X4", "--out", "set"},
         "transport: '--size' takes NAxNB, each of 2 to 5, not '3X4'"},
        {{"--variants", "3", "--size=1x5", "--out", "set"},
         "transport: '--size' takes NAxNB, each of 2 to 5, not '1x5'"},
        {{"--variants", "3", "--size", "3x", "--out", "set"},
         "transport: '--size' takes NAxNB, each of 2 to 5, not '3x'"},
        {{"--variants", "3", "--kind", "open", "--out", "set"},
         "transport: '--kind' takes closed, more-supply, more-demand, degenerate or alternative, "
         "not 'open'"},
        {{"--variants", "3", "--tables", "5..2", "--out", "set"},
         "transport: '--tables' takes LO..HI within 1..99, not '5..2'"},
        {{"--variants", "3", "--tables", "0..3", "--out", "set"},
         "transport: '--tables' takes LO..HI within 1..99, not '0..3'"},
        {{"--variants", "3", "--tables", "2..100", "--out", "set"},
         "transport: '--tables' takes LO..HI within 1..99, not '2..100'"},
        {{"--variants", "3", "--tables", "3", "--out", "set"},
         "transport: '--tables' takes LO..HI within 1..99, not '3'"},
        {{"--variants", "3", "--costs", "1..10000", "--out", "set"},
         "transport: '--costs' takes LO..HI within 0..9999, not '1..10000'"},
        {{"--variants", "3", "--costs", "1...9", "--out", "set"},
         "transport: '--costs' takes LO..HI within 0..9999, not '1...9'"},
        {{"--variants", "3", "--amounts", "0..1000000", "--out", "set"},
         "transport: '--amounts' takes LO..HI within 0..999999, not '0..1000000'"},
        {{"--variants", "3", "--amounts", "..90", "--out", "set"},
         "transport: '--amounts' takes LO..HI within 0..999999, not '..90'"},
        {{"--variants", "3", "--first-plan", "nw", "--out", "set"},
         "transport: '--first-plan' takes row-minimum, north-west, least-cost or vogel, not 'nw'"},
        {{"--variants", "3", "--out"}, "transport: missing DIR after '--out'"},
        {{"--variants", "3", "--out="}, "transport: an empty folder name after '--out'"},
        {{"--variants", "3"}, "transport: '--variants' needs '--out'"},
        {{"--variants", "3", "--kind", "degenerate"}, "transport: '--variants' needs '--out'"},
        {{"--seed", "3"}, "transport: '--seed' needs '--variants'"},
        {{"--out", "set", "a.txt"}, "transport: '--out' needs '--variants'"},
        {{"--solution", "a.txt", "--tables", "2..3"}, "transport: '--tables' needs '--variants'"},
        {{"--variants", "3", "--out", "set", "a.txt"},
         "transport: '--variants' and FILE do not go together"},
        {{"--variants", "3", "--out", "set", "--save", "a.txt"},
         "transport: '--save' and '--variants' do not go together"},
        {{"--variants", "3", "--out", "set", "--solution"},
         "transport: '--solution' and '--variants' do not go together"},
        {{"--practice", "--variants", "3", "--out", "set"},
         "transport: '--practice' and '--variants' do not go together"},
        {{"--variants", "3", "--out", "set", "--format", "text"},
         "transport: '--format' and '--variants' do not go together"},
    };
    // One folder serves the whole table. The relative names in the cases, such as out.txt and set,
    // would land in it if a run got as far as saving.
    TempFolder folder;
    for (const Case& c : cases) {
        // Many cases share the first word --variants, so the trace narrows a failure down and the
        // compared message tells which case it was.
        SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments[0]);
        ExpectRefused(RunOnPty(Binary, c.arguments, {.folder = folder.Path()}), 2,
                      c.line + SeeHelp);
    }
    // Checked once after the loop: a file or folder made by any of the refused runs would still be
    // there.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputWithStatus0) {
    struct Case {
        std::vector<std::string> arguments;
        // Only the beginning is compared, so the help text may grow below its usage lines without
        // breaking this case. The usage lines themselves must match exactly where they are given
        // in full.
        std::string starts;
    };
    const Case cases[] = {
        {{"--help"},
         "Usage: transport [--save OUT] [--first-plan RULE] [--max] [--practice]\n"
         "                 [--blocked-routes] [FILE]\n"
         "       transport --solution [--format text|markdown|html] [--first-plan RULE]\n"
         "                 [--max] FILE\n"
         "       transport --variants N [--seed S] [--size NAxNB] [--kind KIND]\n"
         "                 [--tables MIN..MAX] [--first-plan RULE] [--max]\n"
         "                 [--costs LO..HI] [--amounts LO..HI] --out DIR\n"
         "                 [--blocked-routes]\n"
         "       transport --help\n"
         "       transport --version\n"},
        {{"--version"}, "transport 1.0\n"},
        // Met first, they act before the rest is looked at: nothing saved.
        {{"--save", "out.txt", "--help"}, "Usage: transport"},
        {{"--version", "a.txt", "b.txt"}, "transport 1.0\n"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ChildRun run = RunOnPty(Binary, c.arguments, {.folder = folder.Path()});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.stderr_text, "");
        // No output is named in the call, so standard output is the terminal and the text is read
        // from there, the opposite of what ExpectRefused demands.
        EXPECT_TRUE(run.terminal.starts_with(c.starts)) << run.terminal;
        EXPECT_TRUE(run.modes_kept);
    }
    const ChildRun help = RunOnPty(Binary, {"--help"});
    for (const char* option :
         {"--save OUT", "--solution", "--format text|markdown|html", "--first-plan RULE",
          "--practice", "--blocked-routes", "--variants N", "--seed S", "--size NAxNB",
          "--kind KIND", "--tables MIN..MAX", "--costs LO..HI", "--amounts LO..HI", "--out DIR",
          "--max", "--help", "--version"}) {
        // The pattern wants the option at the start of a line indented by exactly two spaces and
        // followed by a space. Its mention in the usage lines therefore does not count: those are
        // indented further and put a bracket before most options. An option added to the program
        // needs an entry both in the help and in this list.
        EXPECT_NE(help.terminal.find("\n  " + std::string(option) + " "), std::string::npos)
            << option << " is not listed:\n"
            << help.terminal;
    }
    // How to print the pages, and the pages a set gets.
    for (const char* words : {"print it; it is set for A4", "(nuskalar.html)", "(zhauaptar.html)",
                              "(sheshimder.html)"}) {
        EXPECT_NE(help.terminal.find(words), std::string::npos) << words;
    }
    // In particular no out.txt: --save stood before --help in one case, and still nothing was made
    // for it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

// Why, as for the worked solution, and status 1.
TEST(CommandLine, HelpOrVersionThatCannotBeWrittenIsAFailure) {
    // Output this short may sit in a buffer until it is flushed, so the program has to look at the
    // result of the flush and not just of each print. Otherwise the failure would go unseen and
    // the status would be 0.
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // On Linux every write to /dev/full fails with ENOSPC, which gives a full disk without
        // filling one.
        ExpectRefused(RunOnPty(Binary, {option}, {.output = "/dev/full"}), 1,
                      "transport: cannot write to standard output: No space left on device\n");
        // Writing to a pipe without a reader raises SIGPIPE, whose default action ends a process
        // at once. To print this line and leave with status 1 the program must outlive that signal
        // and see EPIPE instead.
        ExpectRefused(RunOnPty(Binary, {option}, {.closedPipe = true}), 1,
                      "transport: cannot write to standard output: Broken pipe\n");
    }
}

std::string Golden(const std::string& name) {
    // Binary mode keeps each byte as it is, so the comparison covers line ends too. A file that
    // cannot be opened reads as an empty string: a mismatch against nothing most likely means a
    // missing golden file or a wrong name.
    std::ifstream file(TRANSPORT_TESTS_DIR "/golden/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The worked solution goes to standard output, a file here, and the
// terminal is never touched; FILE "-" is standard input.
TEST(Solution, TheWorkedSolutionGoesToStandardOutputWithStatus0) {
    struct Case {
        std::vector<std::string> arguments;
        // Must agree with the arguments: true for the cases whose FILE is "-", since it decides
        // whether the run is given a file as standard input.
        bool fromStandardInput;
        const char* golden;
    };
    // Cases that share a golden file are equal ways of asking for the same thing: order of the
    // words, --format=X or --format X, file or standard input. homework.txt and profits.txt hold
    // the same numbers, so --max on the first must give what the word max gives in the second, and
    // asking by both must not turn the sense back.
    const Case cases[] = {
        {{"--solution", "homework.txt"}, false, "worked-3x3.txt"},
        {{"homework.txt", "--solution", "--format", "text"}, false, "worked-3x3.txt"},
        {{"--format=markdown", "--solution", "homework.txt"}, false, "worked-3x3.md"},
        {{"--solution", "-"}, true, "worked-3x3.txt"},
        {{"--solution", "--format", "markdown", "--", "-"}, true, "worked-3x3.md"},
        // The largest profit, asked for by the option or by the file.
        {{"--solution", "--max", "homework.txt"}, false, "worked-3x3-max.txt"},
        {{"--solution", "profits.txt"}, false, "worked-3x3-max.txt"},
        {{"--solution", "--max", "profits.txt"}, false, "worked-3x3-max.txt"},
        {{"--solution", "--max", "--first-plan", "row-maximum", "-"}, true, "worked-3x3-max.txt"},
        // A file of max takes the rules of the largest profit without --max.
        {{"--solution", "--first-plan", "row-maximum", "profits.txt"}, false, "worked-3x3-max.txt"},
        {{"--solution", "--format", "markdown", "profits.txt"}, false, "worked-3x3-max.md"},
    };
    TempFolder folder;
    // What Write returns is kept because the cases with "-" hand it to the run as standard input,
    // while the others name the file relative to the folder.
    const std::string problem = folder.Write("homework.txt", ClosedProblem);
    folder.Write("profits.txt", MaximumProblem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back() + " " + c.golden);
        // Each case writes to the same out, and the whole of it is compared, so text left from an
        // earlier and longer answer would show as a difference.
        const ChildRun run = RunOnPty(Binary, c.arguments,
                                      {.folder = folder.Path(),
                                       .output = folder.Path("out"),
                                       .input = c.fromStandardInput ? problem : std::string()});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.stderr_text, "");
        EXPECT_EQ(run.terminal, "");
        EXPECT_TRUE(run.modes_kept);
        EXPECT_EQ(folder.Read("out"), Golden(c.golden));
    }
}

// A rule of the least cost for the largest profit, or the other way round:
// refused before the terminal is touched, naming the rule to use.
TEST(CommandLine, ARuleOfTheOtherSenseIsRefusedNamingTheOneToUse) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // Named after the sense of the problem, not of the rule: forMaximum goes with a rule of the
    // least cost given for a largest-profit problem. Each line then ends with the counterpart,
    // row-minimum with row-maximum and least-cost with largest-profit. The rules north-west and
    // vogel stand in the lists of both senses and need none.
    const std::string forMaximum = "builds a plan of the least cost; for the largest profit use ";
    const std::string forMinimum = "builds a plan of the largest profit; for the least cost use ";
    // The sense can come after the rule, as in --first-plan least-cost --max, or out of the file,
    // as with profits.txt. So the rule cannot be judged when its word is read, but only when the
    // options and the file are both known. The last case shows that the list of accepted rules in
    // the message follows the sense as well.
    const Case cases[] = {
        {{"--max", "--first-plan", "row-minimum"},
         "transport: '--first-plan row-minimum' " + forMaximum + "'row-maximum'"},
        {{"--first-plan", "least-cost", "--max"},
         "transport: '--first-plan least-cost' " + forMaximum + "'largest-profit'"},
        {{"--first-plan", "row-maximum"},
         "transport: '--first-plan row-maximum' " + forMinimum + "'row-minimum'"},
        {{"--first-plan", "largest-profit", "homework.txt"},
         "transport: '--first-plan largest-profit' " + forMinimum + "'least-cost'"},
        {{"--first-plan", "least-cost", "profits.txt"},
         "transport: '--first-plan least-cost' " + forMaximum + "'largest-profit'"},
        {{"--solution", "--first-plan", "row-minimum", "profits.txt"},
         "transport: '--first-plan row-minimum' " + forMaximum + "'row-maximum'"},
        {{"--variants", "3", "--max", "--first-plan", "least-cost", "--out", "set"},
         "transport: '--first-plan least-cost' " + forMaximum + "'largest-profit'"},
        {{"--max", "--first-plan", "nw"},
         "transport: '--first-plan' takes row-maximum, north-west, largest-profit or vogel, not "
         "'nw'"},
    };
    TempFolder folder;
    folder.Write("homework.txt", ClosedProblem);
    folder.Write("profits.txt", MaximumProblem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ExpectRefused(RunOnPty(Binary, c.arguments, {.folder = folder.Path()}), 2,
                      c.line + SeeHelp);
    }
    // The two files were put there by the test itself; the folder named set, asked for by the
    // --variants case, must not appear.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"homework.txt", "profits.txt"}));
}

// A full device or a pipe nobody reads: the one line and status 1, never 0;
// a problem that cannot be read: the one line and status 2, as without
// --solution.
TEST(Solution, WhatCannotBeReadOrWrittenIsAFailure) {
    TempFolder folder;
    const std::string problem = folder.Write("homework.txt", ClosedProblem);
    // The fault is at 1:5: the two counts and the blanks after them take columns 1 to 4, and x
    // stands where the first supply should.
    const std::string bad = folder.Write("bad.txt", "3 3 x\n");
    // The two formats and the two sources of the problem share out the failures between them, so a
    // writer or a reader that ignored an error would be found here.
    ExpectRefused(RunOnPty(Binary, {"--solution", "homework.txt"},
                           {.folder = folder.Path(), .output = "/dev/full"}),
                  1, "transport: cannot write to standard output: No space left on device\n");
    ExpectRefused(RunOnPty(Binary, {"--solution", "--format", "markdown", "homework.txt"},
                           {.folder = folder.Path(), .closedPipe = true}),
                  1, "transport: cannot write to standard output: Broken pipe\n");
    ExpectRefused(RunOnPty(Binary, {"--solution", "-"},
                           {.folder = folder.Path(), .closedPipe = true, .input = problem}),
                  1, "transport: cannot write to standard output: Broken pipe\n");
    ExpectRefused(RunOnPty(Binary, {"--solution", "bad.txt"},
                           {.folder = folder.Path(), .output = folder.Path("out")}),
                  2, "bad.txt:1:5: expected a supply of 0 to 999999, found \"x\"\n");
    ExpectRefused(RunOnPty(Binary, {"--solution", "-"},
                           {.folder = folder.Path(), .output = folder.Path("out"), .input = bad}),
                  2, "standard input:1:5: expected a supply of 0 to 999999, found \"x\"\n");
    ExpectRefused(RunOnPty(Binary, {"--solution", "missing.txt"},
                           {.folder = folder.Path(), .output = folder.Path("out")}),
                  2, "missing.txt: cannot read: No such file or directory\n");
    // Only the three runs whose problem could not be read were pointed at this file; the earlier
    // ones wrote to the device or the pipe. Equality with the empty string also catches a heading
    // printed before the reading failed.
    EXPECT_EQ(folder.Read("out"), "") << "nothing written for a problem that was never read";
}

TEST(CommandLine, AfterDoubleDashEveryWordIsAFile) {
    TempFolder folder;
    // The folder is empty, so the word is looked up and not found. The message begins with the
    // name of the file and not with "transport:", as for any other problem file, and the usual
    // hint about --help is absent.
    ExpectRefused(RunOnPty(Binary, {"--", "--help"}, {.folder = folder.Path()}), 2,
                  "--help: cannot read: No such file or directory\n");
}

TEST(ProblemFile, AFaultInTheTextIsToldByLineAndColumnWithStatus2) {
    struct Case {
        const char* what;
        // Written as the whole file, byte for byte. The case with a NUL gives its length, 5,
        // because a plain literal would end at the NUL.
        std::string text;
        std::string line; // after "homework.txt:"
    };
    // Line and column count from 1 and point at the start of the faulty word: in "50 1000000 10"
    // it is column 4. Two messages share the long words. One whose value is out of range gets the
    // range, as 1000000 does; one whose value would fit but is written too long gets the limit of
    // digits, as 0000020 does. A byte-order mark is skipped only at the very start of the file;
    // later it belongs to the word it touches and is shown in escapes.
    const Case cases[] = {
        {"an empty file", "",
         "1:1: expected a number of suppliers of 2 to 5, found the end of the file"},
        {"only a comment", "# nothing yet\n",
         "2:1: expected a number of suppliers of 2 to 5, found the end of the file"},
        {"only a byte-order mark, which takes no column", "\xEF\xBB\xBF",
         "1:1: expected a number of suppliers of 2 to 5, found the end of the file"},
        {"one supplier", "1 3\n", "1:1: expected a number of suppliers of 2 to 5, found \"1\""},
        {"six consumers", "3 6\n", "1:3: expected a number of consumers of 2 to 5, found \"6\""},
        {"a count with a sign", "+3 3\n",
         "1:1: expected a number of suppliers of 2 to 5, found \"+3\""},
        {"a negative count", "3 -3\n",
         "1:3: expected a number of consumers of 2 to 5, found \"-3\""},
        {"a count of seven characters", "0000003 3\n",
         "1:1: expected a number of suppliers of at most 6 digits, found \"0000003\""},
        {"a count beyond 32 bits", "3 99999999999999999999\n",
         "1:3: expected a number of consumers of 2 to 5, found \"99999999999999999999\""},
        {"a supply too large", "3 3\n50 1000000 10\n",
         "2:4: expected a supply of 0 to 999999, found \"1000000\""},
        {"a supply of seven digits", "3 3\n50 0000020 10\n",
         "2:4: expected a supply of at most 6 digits, found \"0000020\""},
        {"a decimal point", "3 3\n50 20 10.5\n",
         "2:7: expected a supply of 0 to 999999, found \"10.5\""},
        {"a demand in letters", "3 3\n50 20 10\ntwenty 40 20\n",
         "3:1: expected a demand of 0 to 999999, found \"twenty\""},
        {"a cost too large", "2 2\n5 5\n5 5\n1 2 3 10000\n",
         "4:7: expected a cost of 0 to 9999 or M, found \"10000\""},
        {"a cost in letters other than M", "2 2\n5 5\n5 5\n1 2 m 4\n",
         "4:5: expected a cost of 0 to 9999 or M, found \"m\""},
        {"M and digits", "2 2\n5 5\n5 5\n1 2 M3 4\n",
         "4:5: expected a cost of 0 to 9999 or M, found \"M3\""},
        {"M for an amount", "2 2\n5 M\n5 5\n1 2 3 4\n",
         "2:3: expected a supply of 0 to 999999, found \"M\""},
        {"a cost of five digits", "2 2\n5 5\n5 5\n1 2 3 00009\n",
         "4:7: expected a cost of at most 4 digits, found \"00009\""},
        {"a cost missing", ClosedProblem.substr(0, ClosedProblem.size() - 2),
         "6:5: expected a cost of 0 to 9999 or M, found the end of the file"},
        {"a word too many", ClosedProblem + "9\n",
         "7:1: expected the end of the file, found \"9\""},
        {"a second problem", ClosedProblem + ClosedProblem,
         "7:1: expected the end of the file, found \"3\""},
        {"a letter outside ASCII", "3 3\n50 20 10\xC3\xA9\n",
         "2:7: expected a supply of 0 to 999999, found \"10\\xc3\\xa9\""},
        {"a byte-order mark after the start",
         "3 \xEF\xBB\xBF"
         "3\n",
         "1:3: expected a number of consumers of 2 to 5, found \"\\xef\\xbb\\xbf3\""},
        {"a NUL byte", std::string("3 3\0 ", 5),
         "1:3: expected a number of consumers of 2 to 5, found \"3\\x00\""},
        {"a form feed, which separates nothing", "3\f3\n",
         "1:1: expected a number of suppliers of 2 to 5, found \"3\\x0c3\""},
        {"quotes and backslashes", "3 \"3\\\"\n",
         "1:3: expected a number of consumers of 2 to 5, found \"\\\"3\\\\\\\"\""},
        {"a long word, cut", "3 " + std::string(300, 'x'),
         "1:3: expected a number of consumers of 2 to 5, found \"xxxxxxxxxxxxxxxxxxxx\"..."},
        {"lines ended by CR LF", "3 3\r\n50 20 x\r\n",
         "2:7: expected a supply of 0 to 999999, found \"x\""},
        {"lines ended by CR alone", "3 3\r50 20 x\r",
         "2:7: expected a supply of 0 to 999999, found \"x\""},
        {"a tab counts one column", "3\t3\n\tx\n",
         "2:2: expected a supply of 0 to 999999, found \"x\""},
        {"a comment hides the rest of its line", "3 3 # 50 20 10\n",
         "2:1: expected a supply of 0 to 999999, found the end of the file"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same name each time, so the prefix of the message is constant; each text replaces
        // the one before.
        folder.Write("homework.txt", c.text);
        ExpectRefused(RunOnPty(Binary, {"homework.txt"}, {.folder = folder.Path()}), 2,
                      "homework.txt:" + c.line + "\n");
    }
}

TEST(ProblemFile, AFileThatCannotBeReadIsRefusedWithStatus2) {
    TempFolder folder;
    fs::create_directory(folder.Path("lessons"));
    // Blanks fill the file to exactly 1 MiB, which is still read.
    const std::string padded = ClosedProblem + std::string((1 << 20) - ClosedProblem.size(), ' ');
    // The limit is tried on both sides: this file has 1 << 20 = 1048576 bytes, the next one a
    // single byte more. Both hold a good problem, so size is the one thing that can decide between
    // them.
    folder.Write("padded.txt", padded);
    folder.Write("large.txt", padded + " ");
    folder.Write("secret.txt", ClosedProblem);
    // Leaves no access to anyone but the owner. Permission bits do not hold root back, so the case
    // that uses this file asks for an unprivileged run; without that it could pass or fail by who
    // runs the tests.
    fs::permissions(folder.Path("secret.txt"), fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        std::string file;
        std::string line;
        // False by default, so the entries that do not depend on permissions leave it out.
        bool unprivileged = false;
    };
    // The folder is tried with and without a slash at its end, and each message repeats the name
    // as it was given. A line feed in a name is escaped, which keeps the message on one line.
    const Case cases[] = {
        {"missing.txt", "missing.txt: cannot read: No such file or directory"},
        {"lessons", "lessons: cannot read: Is a directory"},
        {"lessons/", "lessons/: cannot read: Is a directory"},
        {"large.txt", "large.txt: larger than 1 MiB"},
        {"secret.txt", "secret.txt: cannot read: Permission denied", true},
        {"new\nline.txt", "new\\x0aline.txt: cannot read: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ExpectRefused(
            RunOnPty(Binary, {c.file}, {.folder = folder.Path(), .unprivileged = c.unprivileged}),
            2, c.line + "\n");
    }
    // Read whole, the padded file's problem goes on to the terminal, which
    // here cannot be driven.
    ExpectRefused(RunOnPty(Binary, {"padded.txt"}, {.folder = folder.Path(), .term = "dumb"}), 2,
                  "transport: the terminal cannot place the cursor (TERM=dumb)\n");
}

TEST(SaveTo, AFolderWhereNothingCanBeSavedIsRefusedAtOnceWithStatus1) {
    TempFolder folder;
    folder.Write("homework.txt", ClosedProblem);
    fs::create_directory(folder.Path("lessons"));
    fs::create_directory(folder.Path("locked"));
    // Written before the folder is closed to writing, since afterwards a test run by an ordinary
    // user could not add it.
    folder.Write("locked/old.txt", ClosedProblem);
    // Nobody may write in the folder, so no new name can be made there. Others keep read and
    // execute, which lets the unprivileged run reach old.txt by its path: what is refused is the
    // saving, not the finding.
    fs::permissions(folder.Path("locked"), fs::perms::owner_read | fs::perms::owner_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    struct Case {
        std::string out;
        std::string line;
        bool unprivileged = false;
    };
    // The status is 1 here, against 2 for a bad command line or problem file. /dev/null could be
    // opened and written to, so it has to be refused for its kind, by a check of its own.
    const Case cases[] = {
        {"missing/out.txt", "missing/out.txt: cannot save: No such file or directory"},
        {"homework.txt/out.txt", "homework.txt/out.txt: cannot save: Not a directory"},
        {"lessons", "lessons: cannot save: Is a directory"},
        {"/dev/null", "/dev/null: cannot save: not a regular file"},
        {"locked/new.txt", "locked/new.txt: cannot save: Permission denied", true},
        {"locked/old.txt", "locked/old.txt: cannot save: Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        // The refusal must be the same whether the problem comes from a file or would be typed in.
        // Without a file it has to come before the first question is drawn, which ExpectRefused
        // sees from the empty terminal.
        for (const bool with_file : {false, true}) {
            std::vector<std::string> arguments = {"--save", c.out};
            if (with_file) {
                arguments.push_back("homework.txt");
            }
            ExpectRefused(RunOnPty(Binary, arguments,
                                   {.folder = folder.Path(), .unprivileged = c.unprivileged}),
                          1, c.line + "\n");
        }
    }
    // Nothing was left behind, and the old file is untouched.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"homework.txt", "lessons", "locked"}));
    // A directory iterator equals the default one, which is the end, exactly when there is nothing
    // to go through, so this says that the folder is empty.
    EXPECT_EQ(fs::directory_iterator(folder.Path("lessons")), fs::directory_iterator());
    EXPECT_EQ(folder.Read("locked/old.txt"), ClosedProblem);
}

TEST(SaveTo, TheFileIsReadFirstAndATerminalRefusedLeavesNoTemporaryFile) {
    TempFolder folder;
    // Together with the runs below this fixes the order of the checks: the problem file, then the
    // place to save to, then the terminal. In the first run both the file and the folder are bad,
    // and the file's fault is the one told.
    folder.Write("bad.txt", "3 3 x\n");
    folder.Write("homework.txt", ClosedProblem);
    // A bad problem file comes before the folder, and nothing is made.
    ExpectRefused(
        RunOnPty(Binary, {"--save", "missing/out.txt", "bad.txt"}, {.folder = folder.Path()}), 2,
        "bad.txt:1:5: expected a supply of 0 to 999999, found \"x\"\n");
    ExpectRefused(RunOnPty(Binary, {"--save", "out.txt", "bad.txt"}, {.folder = folder.Path()}), 2,
                  "bad.txt:1:5: expected a supply of 0 to 999999, found \"x\"\n");
    // The temporary file was made, then the terminal turned out unfit.
    ExpectRefused(RunOnPty(Binary, {"--save", "out.txt", "homework.txt"},
                           {.folder = folder.Path(), .term = "dumb"}),
                  2, "transport: the terminal cannot place the cursor (TERM=dumb)\n");
    // Names has to list hidden names as well, which HoldsTemporaryFolder also counts on; so a
    // temporary file left behind would show here.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"bad.txt", "homework.txt"}));
}

// The set is found and written, or nothing is left behind: a set that
// cannot be found, a folder that is there and not empty, a place where no
// folder can be made, each one line and status 1.
TEST(Variants, ASetThatCannotBeFoundOrWrittenLeavesNothingWithStatus1) {
    TempFolder folder;
    folder.Write("homework.txt", ClosedProblem);
    fs::create_directory(folder.Path("full"));
    folder.Write("full/old.txt", ClosedProblem);
    fs::create_directory(folder.Path("locked"));
    // Closed to writing like the folder in the SaveTo test, but left empty, so that the check at
    // the end can tell whether anything got in.
    fs::permissions(folder.Path("locked"), fs::perms::owner_read | fs::perms::owner_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
        bool unprivileged = false;
    };
    // The number of candidates follows the size of the set: 100000 and 1000 more for each variant,
    // thus 103000 for 3, 105000 for 5 and 130000 for 30. Some requests are impossible by
    // arithmetic. With all amounts 10, a 2x3 problem has 20 to supply against 30 demanded and
    // cannot be closed. With all costs 5, every plan of a closed problem costs the same, so no
    // optimum is unique.
    const Case cases[] = {
        {{"--variants", "30", "--size", "2x2", "--tables", "9..9", "--out", "set"},
         "transport: 0 of 30 variants found in 130000 candidates, not met: --tables 9..9"},
        // After a step the only empty cell of a 2 x 2 plan is the one that
        // left, and its estimate is above 0.
        {{"--variants", "5", "--size", "2x2", "--kind", "alternative", "--out", "set"},
         "transport: 0 of 5 variants found in 105000 candidates, not met: --kind alternative"},
        {{"--variants", "3", "--size", "2x3", "--amounts", "10..10", "--out", "set"},
         "transport: 0 of 3 variants found in 103000 candidates, not met: --amounts 10..10 for "
         "--kind closed"},
        {{"--variants", "50", "--size", "2x2", "--costs", "1..2", "--amounts", "10..12", "--tables",
          "1..4", "--out", "set"},
         "transport: 25 of 50 variants found in 150000 candidates, not met: 50 different variants "
         "within --size 2x2 --amounts 10..12 --costs 1..2"},
        // Each line names the options that would let the set be found, with
        // the ranges as given or taken by default.
        {{"--variants", "5", "--amounts", "0..0", "--out", "set"},
         "transport: 0 of 5 variants found in 105000 candidates, not met: a run without a basic "
         "zero within --amounts 0..0 --costs 1..9 (only --kind degenerate allows one)"},
        {{"--variants", "3", "--size", "2x2", "--costs", "5..5", "--tables", "1..1", "--out",
          "set"},
         "transport: 0 of 3 variants found in 103000 candidates, not met: a unique optimum within "
         "--amounts 10..90 --costs 5..5 (only --kind alternative allows another)"},
        {{"--variants", "3", "--out", "full"},
         "full: cannot write the variants: Directory not empty"},
        {{"--variants", "3", "--out", "homework.txt"},
         "homework.txt: cannot write the variants: File exists"},
        {{"--variants", "3", "--out", "missing/set"},
         "missing/set: cannot write the variants: No such file or directory"},
        {{"--variants", "3", "--out", "homework.txt/set"},
         "homework.txt/set: cannot write the variants: Not a directory"},
        {{"--variants", "3", "--out", "locked/set"},
         "locked/set: cannot write the variants: Permission denied",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ExpectRefused(RunOnPty(Binary, c.arguments,
                               {.folder = folder.Path(), .unprivileged = c.unprivileged}),
                      1, c.line + "\n");
    }
    // Neither the folder set nor a hidden one may be left, though the searches that failed had it
    // as their goal.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"full", "homework.txt", "locked"}));
    EXPECT_EQ(folder.Read("full/old.txt"), ClosedProblem);
    EXPECT_EQ(fs::directory_iterator(folder.Path("locked")), fs::directory_iterator());
}

TEST(Variants, TheSetGoesToANewOrEmptyFolderAndNothingElse) {
    TempFolder folder;
    fs::create_directory(folder.Path("empty"));
    struct Case {
        std::vector<std::string> arguments;
        // Kept apart from the arguments because the folder may be given with a slash at its end,
        // as empty/ is.
        std::string dir;
        // The names in sorted order, or an empty list for the large set, which is checked by its
        // count and its first name instead.
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {{"--variants", "2", "--out", "new"},
         "new",
         {"nuska-01.txt", "nuska-02.txt", "nuskalar.html", "nuskalar.md", "sheshimder.html",
          "zhauaptar.html", "zhauaptar.md"}},
        {{"--out=empty/", "--kind", "more-demand", "--variants", "3"},
         "empty",
         {"nuska-01.txt", "nuska-02.txt", "nuska-03.txt", "nuskalar.html", "nuskalar.md",
          "sheshimder.html", "zhauaptar.html", "zhauaptar.md"}},
        {{"--variants", "100", "--size", "5x5", "--out", "hundred"}, "hundred", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        const ChildRun run = RunOnPty(Binary, c.arguments, {.folder = folder.Path()});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.stderr_text, "");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path(c.dir))) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is read in no fixed order. Sorted, the problem files come first, because '-'
        // stands before 'l' and so nuska-01.txt before nuskalar.html, and the five pages come
        // last. The checks below count on that.
        std::sort(names.begin(), names.end());
        if (c.files.empty()) {
            // 100 problem files and the five pages. With 100 variants the numbers take three
            // digits, where the smaller sets use two.
            EXPECT_EQ(names.size(), 105u);
            EXPECT_EQ(names.front(), "nuska-001.txt");
        } else {
            EXPECT_EQ(names, c.files);
        }
        // What was written is listed, with how to print the pages: the
        // problem files as the first and the last, every other by its name.
        EXPECT_TRUE(run.terminal.starts_with("Written to " + c.dir)) << run.terminal;
        // The last problem file stands just before the five pages, so it is the sixth from the
        // end: of 7 names it is names[1], nuska-02.txt. For the large set the name is written out,
        // which also checks its three digits. A page added to the set would move this index.
        const std::string last = names.size() > 100 ? "nuska-100.txt" : names[names.size() - 6];
        for (const std::string& name : names) {
            // The dash matters: nuskalar.html and nuskalar.md begin with the same letters but are
            // pages, and must be listed by name.
            if (!name.starts_with("nuska-")) {
                EXPECT_NE(run.terminal.find("  " + name + " "), std::string::npos) << name;
            }
        }
        EXPECT_NE(run.terminal.find(names.front() + " ... " + last), std::string::npos);
        EXPECT_NE(run.terminal.find("open it in a browser and print it on A4"), std::string::npos);
    }
    // No temporary folder is left beside them.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"empty", "hundred", "new"}));
    // A file of the set is a problem the program takes as it is.
    const ChildRun solution =
        RunOnPty(Binary, {"--solution", "new/nuska-02.txt"}, {.folder = folder.Path()});
    // The terminal is standard output in this run, so the solution is looked for there. Finding
    // the closing words shows that the file was solved to the end and not merely accepted.
    EXPECT_EQ(solution.status, 0);
    EXPECT_NE(solution.terminal.find("Sheshim tiimdi"), std::string::npos);
}

// Each signal that ends a program by default and that the program takes.
constexpr int EndingSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,
                                 SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};

// Started as from a shell at a terminal, every ending signal at its
// default action and none held back, in folder; with its output dropped.
pid_t StartProgram(const std::string& folder, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment) {
    // argv points into the strings of this vector, so it is filled completely before the first
    // pointer is taken; adding a word later could move the strings and leave the pointers
    // dangling.
    std::vector<std::string> words = {Binary};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // By reference, since execv needs pointers that are still good after the loop; a copy would be
    // gone at the end of each turn.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = fork();
    // The parent leaves here with the child's id and has to wait for it through EndingSignalOf.
    // Everything below runs in the child.
    if (pid != 0) {
        return pid;
    }
    // Blocked signals stay blocked across exec, and ignored ones stay ignored. Without this reset,
    // a test runner that ignores SIGINT or SIGPIPE, say, would pass that on, and the program might
    // not end by the signal as the test expects.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int signal : EndingSignals) {
        std::signal(signal, SIG_DFL);
    }
    // No core of a quit in the folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    for (const std::string& variable : environment) {
        // putenv keeps the pointer it is given instead of copying the text, so each variable needs
        // storage of its own that stays allocated until exec replaces the process.
        putenv(strdup(variable.c_str()));
    }
    const int null = open("/dev/null", O_RDWR);
    // With both outputs dropped, the tests judge these runs by how the process ended and by what
    // is in the folder.
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (chdir(folder.c_str()) == 0) {
        execv(Binary.c_str(), argv.data());
    }
    // Reached when the folder cannot be entered or the program cannot be started. _exit skips the
    // exit handlers and the flushing of buffers copied from the test process, which would
    // otherwise run a second time here. The status is no signal, so EndingSignalOf gives 0 and the
    // comparison fails.
    _exit(127);
}

// The signal that ended the process, 0 if it ended otherwise.
int EndingSignalOf(pid_t pid) {
    int status = 0;
    // Waits for the end and also clears the process away, so it can be called once for each child.
    waitpid(pid, &status, 0);
    // A program that catches the signal and then leaves with a status of its own counts as 0. To
    // pass, it must clean up and still die by that very signal, which is what a calling shell
    // would see.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

bool HoldsTemporaryFolder(const TempFolder& folder) {
    const std::vector<std::string> names = folder.Names();
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.starts_with(".transport-"); });
}

// Whichever signal that ends the program comes while a set is searched for
// or written, the hidden folder goes with what it holds, and the signal then
// ends the program, as it would any other: DIR is as it was.
TEST(Variants, AnEndingSignalDuringTheSearchOrTheWritingLeavesNothing) {
    // The shim goes in before the sanitizers' runtime, which it leaves alone.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Keeps options already set, putting a colon between them and the new one: "a=1" becomes
    // "ASAN_OPTIONS=a=1:verify_asan_link_order=0". When the variable is unset the pointer is null,
    // and a string must not be made from that.
    const std::string asanOptions = "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") +
                                    (asan != nullptr ? ":" : "") + "verify_asan_link_order=0";
    // Eight signals, each met once in the search and twice in the writing, so 24 runs, each in a
    // fresh folder.
    for (int signal : EndingSignals) {
        SCOPED_TRACE(strsignal(signal));
        {
            SCOPED_TRACE("during a search of many candidates");
            TempFolder folder;
            // Large on purpose: 999 variants of 5x5 with exactly nine tables each. By the counts
            // in the refused sets above, the search may go through 1099000 candidates, which
            // leaves time for the signal to arrive in the middle of it.
            const pid_t pid = StartProgram(
                folder.Path(),
                {"--variants", "999", "--size", "5x5", "--tables", "9..9", "--out", "set"}, {});
            // Waits up to 1000 times 10 ms, about ten seconds, for the hidden folder to appear. A
            // signal sent straight after the start could come before there was anything to clean
            // up, and the test would then prove nothing.
            for (int k = 0; k < 1000 && !HoldsTemporaryFolder(folder); ++k) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ASSERT_TRUE(HoldsTemporaryFolder(folder));
            kill(pid, signal);
            // Returns once the process has ended, so the folder is looked at after the cleaning up
            // and not during it.
            EXPECT_EQ(EndingSignalOf(pid), signal);
            // Here set did not exist beforehand, so nothing at all may remain; in the runs below
            // it did, and must stay.
            EXPECT_EQ(folder.Names(), std::vector<std::string>{});
        }
        // The shim raises it right after the program opens the file.
        for (const char* file : {"nuska-02.txt", "zhauaptar.md"}) {
            SCOPED_TRACE(std::string("as ") + file + " is written");
            TempFolder folder;
            fs::create_directory(folder.Path("set"));
            // No kill is needed: the signal is raised inside the program at a known point, which
            // makes these runs independent of timing. Three variants are enough for both files to
            // be written.
            const pid_t pid = StartProgram(folder.Path(), {"--variants", "3", "--out", "set"},
                                           {"LD_PRELOAD=" + std::string(RAISE_SHIM),
                                            "RAISE_SHIM_SIGNAL=" + std::to_string(signal),
                                            "RAISE_SHIM_OPENED=" + std::string(file), asanOptions});
            EXPECT_EQ(EndingSignalOf(pid), signal);
            EXPECT_EQ(folder.Names(), std::vector<std::string>{"set"});
            // The folder was empty before the run and has to be empty again: neither the finished
            // files nor the one just opened may have reached it.
            EXPECT_TRUE(fs::is_empty(folder.Path("set")));
        }
    }
}

} // namespace
