#pragma once

#include <csignal>
#include <cstddef>

// Every signal that would end the program by default and that it takes, so
// that whichever of them comes the terminal is given back and nothing the
// program was making is left behind: Ctrl+C, Ctrl+\ (SIGQUIT), kill, a
// closed terminal (SIGHUP) and the rest.
inline constexpr int EndingSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,
                                        SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};
inline constexpr std::size_t EndingSignalCount = sizeof EndingSignals / sizeof EndingSignals[0];

// A signal ignored as the program starts stays ignored: started by nohup,
// it keeps hang-ups away.
bool IgnoredAtStart(int signal);

// Holds every ending signal back while held: one that comes meanwhile waits
// and takes effect once they are let through again, by whatever action is
// set for it then. So a file the program makes and removes while they are
// held cannot be left behind by them.
class EndingSignalsHeld {
  public:
    EndingSignalsHeld() { Hold(); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld() { LetThrough(); }

    void Hold();
    // The signals as they were before Hold; safe more than once.
    void LetThrough();

  private:
    bool held_ = false;
    sigset_t before_{};
};

// Ends the program by the signal's default action, as if no handler had
// taken it, so that whoever started the program sees that signal end it.
// Only what a signal handler may call, so a handler may end by it too.
// Returns only if the signal does not end the program.
void EndBySignal(int signal);
