#include "terminal.h"

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "size_notice.h"
#include "terminfo.h"

// Last: the curses headers define a great many macros.
#include "curses_api.h"

namespace {

// The open terminal, for the ends of the program that pass by its Close:
// exit() and an exception that nothing catches.
Terminal* active = nullptr;

void CloseActiveTerminal() {
    if (active != nullptr) {
        active->Close();
    }
}

[[noreturn]] void CloseAndTerminate() {
    CloseActiveTerminal();
    std::abort();
}

// curses switches to the terminal's alternate screen while it runs and back
// at the end, which would take the final table away with it. The switch is
// already queued in curses' own output once the screen is set up, before the
// terminal description curses works with can be reached. So that output is
// sent, the switch back follows it at once, and both switches are emptied so
// that the end, a suspension and the return from it leave the ordinary screen
// alone. What curses cleared was the alternate screen: the set-up clears the
// ordinary one afterwards.
// A terminal that has a way in but none out keeps curses' ways.
void StayOnOrdinaryScreen() {
    const char* enter = TerminfoString("smcup");
    const char* leave = TerminfoString("rmcup");
    char back[256];
    if (enter == nullptr || leave == nullptr || std::strlen(leave) >= sizeof back) {
        return;
    }
    std::memcpy(back, leave, std::strlen(leave) + 1);
    // The strings of the description curses works with, its own to change.
    const_cast<char*>(enter)[0] = '\0';
    const_cast<char*>(leave)[0] = '\0';
    doupdate();
    SendString(back);
}

// Ctrl+S and Ctrl+Q are keys like the others: as the terminal's flow
// control, Ctrl+S would freeze the screen, and the run at its next write,
// until Ctrl+Q. curses keeps the modes as those of the program, to set them
// again after a stop; the shell's come back at the end.
void TakeFlowControlKeys() {
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
        def_prog_mode();
    }
}

// The C library loads its character conversions on the first conversion
// each way, and allocates as it does; one of each here does that during
// set-up, so that a run allocates nothing from its first prompt to its final
// key.
void WarmUpConversions() {
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    std::wcrtomb(bytes, L'\u2502', &state);
    wchar_t wide = 0;
    state = {};
    std::mbrtowc(&wide, "a", 1, &state);
}

} // namespace

void Terminal::Fail(const char* format, const char* detail) {
    std::snprintf(failure_.data(), failure_.size(), format, detail);
}

bool Terminal::Open() {
    if (open_) {
        return true;
    }
    if (active != nullptr) {
        Fail("%s", "the terminal is already in use");
        return false;
    }
    std::setlocale(LC_ALL, "");
    if (isatty(STDIN_FILENO) == 0) {
        Fail("%s", "standard input is not a terminal");
        return false;
    }
    if (isatty(STDOUT_FILENO) == 0) {
        Fail("%s", "standard output is not a terminal");
        return false;
    }
    const char* type = std::getenv("TERM");
    if (type == nullptr || type[0] == '\0') {
        Fail("%s", "TERM is not set");
        return false;
    }

    // Ask the terminal description first, so that a terminal that cannot be
    // driven is turned down before anything is sent to it.
    int error = 0;
    if (setupterm(type, STDOUT_FILENO, &error) != OK) {
        Fail(error == -1 ? "no terminal descriptions found (TERM=%.60s)"
                         : "unknown terminal type (TERM=%.60s)",
             type);
        return false;
    }
    const bool prints_on_paper = TerminfoFlag("hc");
    const bool generic = TerminfoFlag("gn");
    const bool addressable = TerminfoString("cup") != nullptr;
    del_curterm(cur_term);
    if (prints_on_paper || generic || !addressable) {
        Fail("the terminal cannot place the cursor (TERM=%.60s)", type);
        return false;
    }

    // Before curses starts: it puts its own handlers only where it finds none.
    if (!signals_.Install()) {
        Fail("%s", "cannot set up signal handling");
        signals_.Restore();
        return false;
    }
    // The size the terminal reports wins over LINES and COLUMNS left in the
    // environment, which would be wrong after the first resize.
    use_tioctl(TRUE);
    curses_screen_ = newterm(type, stdout, stdin);
    if (curses_screen_ == nullptr) {
        signals_.Restore();
        Fail("cannot set up the terminal (TERM=%.60s)", type);
        return false;
    }
    StayOnOrdinaryScreen();

    // cbreak, not raw: Ctrl+C and Ctrl+Z keep their signals.
    cbreak();
    noecho();
    nonl();
    TakeFlowControlKeys();
    intrflush(stdscr, FALSE);
    // The keypad in application mode, as curses keeps it: on now and after
    // a stop, off at the end. The keys are read by the keyboard, not curses.
    keypad(stdscr, TRUE);
    keyboard_.LearnDescription();
    curs_set(1);
    SetUpColours();

    open_ = true;
    ending_signal_ = 0;
    active = this;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        std::atexit(CloseActiveTerminal);
        std::set_terminate(CloseAndTerminate);
    }
    Resized();
    WarmUpConversions();
    return true;
}

void Terminal::SetUpColours() {
    TerminalWriter::Colours colours = TerminalWriter::Colours::None;
    bool blackBackground = false;
    if (has_colors() && start_color() == OK) {
        // The terminal's own background stays; where it cannot be kept,
        // black is the background the palette was made for.
        blackBackground = use_default_colors() != OK;
        // Eight colours: the bright half is the base colour in bold, which
        // most such terminals show brighter.
        colours = COLORS >= 16 ? TerminalWriter::Colours::Sixteen : TerminalWriter::Colours::Eight;
    }
    writer_.SetUp(colours, blackBackground);
}

void Terminal::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    active = nullptr;
    // Ended while stopped, the terminal is the shell's already, and as it
    // was found.
    if (!given_up_) {
        GiveBack();
    }
    given_up_ = false;
    delscreen(curses_screen_);
    curses_screen_ = nullptr;
    signals_.Restore();
}

void Terminal::PassOnEndingSignal() const {
    if (!open_ && ending_signal_ != 0) {
        ::EndBySignal(ending_signal_);
    }
}

void Terminal::GiveBack() {
    // Keys typed ahead were meant for the program, not for the shell.
    flushinp();
    keyboard_.Drop();
    writer_.Finish();
    endwin();
    // endwin leaves the cursor on the bottom line; the shell's prompt
    // belongs below the last line in use.
    writer_.PlaceShellPrompt(LINES);
}

std::uint8_t Terminal::NextKey(const ScreenModel& screen) {
    if (!open_) {
        throw InputEnded{InputEndedStatus};
    }
    for (;;) {
        TakeSignals();
        std::uint8_t code = 0;
        if (keyboard_.Next(code)) {
            if (too_small_) {
                continue; // pressed while the screen cannot be seen: dropped
            }
            Present(screen);
            return code;
        }
        Present(screen);
        keyboard_.Wait(signals_.ReadEnd());
    }
}

void Terminal::TakeSignals() {
    SignalPipe::Pending pending;
    signals_.Take(pending);
    if (pending.ended == 0 && pending.suspend) {
        Suspend();
        // What came while the program was stopped: the shell continues a
        // job it kills (kill %1, or hanging up), and then the program has to
        // end without taking the terminal back.
        signals_.Take(pending);
        pending.continued = true;
    }
    if (pending.ended != 0) {
        EndBySignal(pending.ended);
    }
    if (pending.continued) {
        // Stopped, by Ctrl+Z or otherwise: meanwhile the shell may have set
        // its own terminal modes and drawn over the screen, and the size may
        // have changed.
        Resume();
        Resized();
    } else if (pending.resized) {
        Resized();
    }
}

void Terminal::EndBySignal(int signal) {
    ending_signal_ = signal;
    throw InputEnded{ExitOnSignal + signal};
}

void Terminal::Suspend() {
    // The terminal goes back to the shell as it was, then the default action
    // of the signal stops the program; StopBy returns once it is continued.
    //
    // The other processes of the job (a shell around the program, say) stop
    // at once, and the shell may take the terminal back before endwin() has
    // set the modes: a change from the background would stop the program
    // with SIGTTOU before it gets to stop itself, and the resuming SIGCONT
    // would then be spent on that stop.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGTTOU, &ignore, &previous);
    writer_.Finish();
    endwin();
    sigaction(SIGTTOU, &previous, nullptr);
    given_up_ = true;
    SignalPipe::StopBy(SIGTSTP);
}

void Terminal::Resume() {
    // Continued in the background (bg), the program may not touch the
    // terminal: it waits for the shell's fg, or for a signal that ends it.
    const int ended = signals_.WaitForForeground();
    if (ended != 0) {
        EndBySignal(ended);
    }
    reset_prog_mode();
    given_up_ = false;
}

void Terminal::Resized() {
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
    too_small_ = LINES < ScreenHeight || COLS < ScreenWidth;
    notice_shown_ = false;
    writer_.Forget();
}

void Terminal::Present(const ScreenModel& screen) {
    if (too_small_) {
        ShowSizeNotice();
        return;
    }
    writer_.Present(screen, LINES, COLS);
}

void Terminal::ShowSizeNotice() {
    if (notice_shown_) {
        return;
    }
    notice_shown_ = true;
    const SizeNotice notice = SizeNoticeFor(COLS, LINES);
    const char* texts[SizeNotice::MostLines] = {};
    for (int k = 0; k < notice.count; ++k) {
        texts[k] = notice.texts[static_cast<std::size_t>(k)].data();
    }
    writer_.ShowLines(texts, notice.count, COLS);
}
