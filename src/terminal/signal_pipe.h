#pragma once

#include <csignal>

#include "ending_signals.h"

// The exit status of a run that a signal ends: 128 + the signal's number, as
// a shell shows it.
inline constexpr int ExitOnSignal = 128;

// The signals of a run and its job control. A handler only writes the
// signal's number to a pipe, and the one place that waits for input waits
// on the pipe too: nothing but write() runs inside a handler, and a signal
// that comes just before the wait still ends it.
class SignalPipe {
  public:
    // What the handlers have reported and is not seen to yet.
    struct Pending {
        int ended = 0; // the first signal that ends the program
        bool suspend = false;
        bool continued = false;
        bool resized = false;
    };

    SignalPipe() = default;
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;
    ~SignalPipe() { Restore(); }

    // Takes every signal that would end the program, and those of a stop,
    // a continue and a resize. One pipe at a time per process.
    bool Install();
    // The actions as they were before Install; safe more than once.
    void Restore();

    // The end to wait on: readable once a signal has come.
    int ReadEnd() const { return fds_[0]; }

    // Adds what has come since the last look.
    void Take(Pending& pending) const;

    // Stops the program as the signal's default action does; returns once
    // it is continued, or at once when the kernel does not stop it (a
    // process group without a shell to continue it).
    static void StopBy(int signal);

    // Continued in the background, waits away from the terminal until the
    // program is in the foreground again (the shell's fg); returns 0 then,
    // or the signal that ends the run meanwhile. Throws InputEnded when the
    // terminal has gone.
    int WaitForForeground() const;

  private:
    // The ending signals and those of a stop, a continue and a resize.
    static constexpr int HandledCount = static_cast<int>(EndingSignalCount) + 3;

    int fds_[2] = {-1, -1};
    struct sigaction previous_[HandledCount] = {};
    bool installed_[HandledCount] = {};
};
