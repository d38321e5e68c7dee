#include "ending_signals.h"

bool IgnoredAtStart(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void EndingSignalsHeld::Hold() {
    if (held_) {
        return;
    }
    sigset_t ending{};
    sigemptyset(&ending);
    for (int signal : EndingSignals) {
        sigaddset(&ending, signal);
    }
    sigprocmask(SIG_BLOCK, &ending, &before_);
    held_ = true;
}

void EndingSignalsHeld::LetThrough() {
    if (!held_) {
        return;
    }
    held_ = false;
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

void EndBySignal(int signal) {
    struct sigaction fatal {};
    fatal.sa_handler = SIG_DFL;
    sigemptyset(&fatal.sa_mask);
    sigaction(signal, &fatal, nullptr);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}
