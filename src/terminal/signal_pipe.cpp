#include "signal_pipe.h"

#include <array>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "ending_signals.h"
#include "key_source.h"

namespace {

// The pipe's write end, for the handler: the one piece of the pipe's state
// that cannot live in its owner.
std::atomic<int> write_end{-1};
static_assert(std::atomic<int>::is_always_lock_free);

struct Handled {
    int signal;
    // Taken only when the signal is not ignored as the program starts: a
    // program started with hang-ups ignored (nohup) keeps them ignored.
    bool unless_ignored;
};
// Every signal that would end the program by default is taken, so that the
// terminal is given back whichever of them comes; and those of a stop, a
// continue and a resize.
constexpr std::array<Handled, EndingSignalCount + 3> HandledSignals = [] {
    std::array<Handled, EndingSignalCount + 3> all{};
    for (std::size_t k = 0; k < EndingSignalCount; ++k) {
        all[k] = {EndingSignals[k], true};
    }
    all[EndingSignalCount] = {SIGTSTP, true};
    all[EndingSignalCount + 1] = {SIGWINCH, false};
    all[EndingSignalCount + 2] = {SIGCONT, false};
    return all;
}();

extern "C" void OnSignal(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a wake-up; the byte may be lost then.
    [[maybe_unused]] const ssize_t written = write(write_end.load(), &byte, 1);
    errno = saved;
}

} // namespace

bool SignalPipe::Install() {
    static_assert(HandledSignals.size() == HandledCount);
    if (write_end.load() >= 0 || pipe(fds_) != 0) {
        return false;
    }
    for (int fd : fds_) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    write_end.store(fds_[1]);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Restarting keeps the writes to the terminal whole; poll() is never
    // restarted, so the wait still wakes up.
    action.sa_flags = SA_RESTART;
    for (int k = 0; k < HandledCount; ++k) {
        installed_[k] =
            !(HandledSignals[k].unless_ignored && IgnoredAtStart(HandledSignals[k].signal));
        if (installed_[k]) {
            sigaction(HandledSignals[k].signal, &action, &previous_[k]);
        }
    }
    return true;
}

void SignalPipe::Restore() {
    for (int k = 0; k < HandledCount; ++k) {
        if (installed_[k]) {
            sigaction(HandledSignals[k].signal, &previous_[k], nullptr);
            installed_[k] = false;
        }
    }
    if (fds_[1] >= 0) {
        write_end.store(-1);
    }
    for (int& fd : fds_) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
}

void SignalPipe::Take(Pending& pending) const {
    if (fds_[0] < 0) {
        return;
    }
    unsigned char bytes[64];
    for (;;) {
        const ssize_t n = read(fds_[0], bytes, sizeof bytes);
        if (n <= 0) {
            return;
        }
        for (ssize_t k = 0; k < n; ++k) {
            switch (bytes[k]) {
            case SIGTSTP:
                pending.suspend = true;
                break;
            case SIGCONT:
                pending.continued = true;
                break;
            case SIGWINCH:
                pending.resized = true;
                break;
            default: // one of those that end the program
                if (pending.ended == 0) {
                    pending.ended = bytes[k];
                }
                break;
            }
        }
    }
}

void SignalPipe::StopBy(int signal) {
    struct sigaction stop {};
    struct sigaction ours {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(signal, &stop, &ours);
    raise(signal);
    // raise() returns here once the program is continued.
    // cppcheck-suppress unreachableCode
    sigaction(signal, &ours, nullptr);
}

int SignalPipe::WaitForForeground() const {
    // Stopping itself here instead would race with a kill arriving as it
    // stops, and the kill would find it stopped once more. The wait looks
    // again each second, for a terminal that has gone while nothing was sent
    // to the program.
    constexpr int LookAgainMs = 1000;
    for (;;) {
        const pid_t foreground = tcgetpgrp(STDIN_FILENO);
        if (foreground == getpgrp()) {
            return 0;
        }
        if (foreground < 0 && errno == ENOTTY) {
            return 0; // not the controlling terminal: no job control to heed
        }
        if (foreground < 0) {
            throw InputEnded{InputEndedStatus}; // hung up: the terminal has gone
        }
        pollfd wait{fds_[0], POLLIN, 0};
        poll(&wait, 1, LookAgainMs);
        Pending pending;
        Take(pending);
        if (pending.ended != 0) {
            return pending.ended;
        }
        if (pending.suspend) {
            StopBy(SIGTSTP);
        }
    }
}
