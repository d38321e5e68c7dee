// Preloaded into the program (LD_PRELOAD), raises a signal at a moment a
// test names, so that a signal comes exactly where a window would be:
//   RAISE_SHIM_SIGNAL=n          the signal raised, once
//   RAISE_SHIM_RESTORED=1        right after the program sets that signal's
//                                action back to the default, having taken it
//   RAISE_SHIM_OPENED=NAME       right after the program opens a file NAME
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool raised = false;
bool taken = false;

int Signal() {
    const char* signal = std::getenv("RAISE_SHIM_SIGNAL");
    return signal != nullptr ? std::atoi(signal) : 0;
}

void RaiseOnce() {
    if (!raised && Signal() != 0) {
        raised = true;
        raise(Signal());
    }
}

bool Named(const char* path) {
    const char* name = std::getenv("RAISE_SHIM_OPENED");
    if (name == nullptr || path == nullptr) {
        return false;
    }
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash != nullptr ? slash + 1 : path, name) == 0;
}

using OpenFunction = int (*)(const char*, int, ...);

int OpenAndRaise(const char* path, int flags, mode_t mode) {
    static const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, "open"));
    const int fd = real(path, flags, mode);
    if (fd >= 0 && Named(path)) {
        RaiseOnce();
    }
    return fd;
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return OpenAndRaise(path, flags, mode);
}

// The same call under its large-file name.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));

extern "C" int sigaction(int signal, const struct sigaction* action, struct sigaction* before) {
    using SigactionFunction = int (*)(int, const struct sigaction*, struct sigaction*);
    static const auto real = reinterpret_cast<SigactionFunction>(dlsym(RTLD_NEXT, "sigaction"));
    const int result = real(signal, action, before);
    if (result == 0 && action != nullptr && signal == Signal() &&
        std::getenv("RAISE_SHIM_RESTORED") != nullptr) {
        if (action->sa_handler != SIG_DFL && action->sa_handler != SIG_IGN) {
            taken = true;
        } else if (action->sa_handler == SIG_DFL && taken) {
            RaiseOnce();
        }
    }
    return result;
}
