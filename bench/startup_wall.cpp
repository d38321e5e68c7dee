// Start-up wall time: from starting a program on a new 80 x 25 pseudo-
// terminal to its first prompt having arrived there, as a user at a
// terminal waits for it. A key is typed the moment the prompt is in, and the
// run counts only once that key's echo has come back: a program that showed
// its prompt before it could take a key would lose it, or answer late. The
// programs run in interleaved rounds, each round in an order that rotates,
// so that load that comes and goes falls on all of them alike; each run is
// ended once its echo is in.
//
//   startup_wall RUNS PROGRAM...
//
// Prints, per program, the median and the least time in milliseconds to the
// prompt, and the median to the key's echo; then whether the first program
// after the floor (the second named) is within 1.25x of the floor (the
// first) at the median of both.

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "median.h"

namespace {

constexpr const char* Prompt = "Tasimaldaushi sanin engiz (2<=Na<=5)";
// A count the program takes at its first prompt, and echoes.
constexpr char Key = '3';

struct Times {
    double prompt = -1.0; // milliseconds to the prompt
    double echo = -1.0;   // milliseconds to the echo of the key typed at it
};

// Both times, negative where the prompt or the echo never came.
Times TimeToPrompt(const char* program) {
    char term[] = "TERM=xterm-256color";
    char locale[] = "LC_ALL=C.UTF-8";
    char* environment[] = {term, locale, nullptr};
    char* arguments[] = {const_cast<char*>(program), nullptr};
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int terminal = -1;
    const auto start = std::chrono::steady_clock::now();
    const auto since = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, &size);
    if (pid < 0) {
        return {};
    }
    if (pid == 0) {
        execve(program, arguments, environment);
        _exit(127);
    }
    Times times;
    std::string shown;
    std::size_t afterPrompt = std::string::npos;
    for (;;) {
        pollfd ready{terminal, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0) {
            break;
        }
        char bytes[4096];
        const ssize_t n = read(terminal, bytes, sizeof bytes);
        if (n <= 0) {
            break;
        }
        shown.append(bytes, static_cast<std::size_t>(n));
        if (afterPrompt == std::string::npos) {
            const std::size_t at = shown.find(Prompt);
            if (at == std::string::npos) {
                continue;
            }
            times.prompt = since();
            afterPrompt = at + std::string(Prompt).size();
            if (write(terminal, &Key, 1) != 1) {
                break;
            }
        }
        if (shown.find(Key, afterPrompt) != std::string::npos) {
            times.echo = since();
            break;
        }
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(terminal);
    return times;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_wall RUNS PROGRAM...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const int programs = argc - 2;
    std::vector<std::vector<double>> prompt(static_cast<std::size_t>(programs));
    std::vector<std::vector<double>> echo(static_cast<std::size_t>(programs));
    for (int k = 0; k < programs; ++k) {
        TimeToPrompt(argv[2 + k]); // not counted: the file cache
    }
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < programs; ++k) {
            const int n = (r + k) % programs;
            const Times t = TimeToPrompt(argv[2 + n]);
            if (t.prompt < 0) {
                std::fprintf(stderr, "startup_wall: no prompt from %s\n", argv[2 + n]);
                return 1;
            }
            if (t.echo < 0) {
                std::fprintf(stderr, "startup_wall: %s did not take the key typed at its prompt\n",
                             argv[2 + n]);
                return 1;
            }
            prompt[static_cast<std::size_t>(n)].push_back(t.prompt);
            echo[static_cast<std::size_t>(n)].push_back(t.echo);
        }
    }
    for (int k = 0; k < programs; ++k) {
        const auto& times = prompt[static_cast<std::size_t>(k)];
        std::printf("  %-40s median %6.2f ms, least %6.2f ms, key echoed at %6.2f ms (%d runs)\n",
                    argv[2 + k], Median(times), *std::min_element(times.begin(), times.end()),
                    Median(echo[static_cast<std::size_t>(k)]), runs);
    }
    if (programs >= 2) {
        const double floor = Median(echo[0]);
        const double ours = Median(echo[1]);
        std::printf("  ratio to the key's echo: %.2fx the floor\n", ours / floor);
        std::printf("  goal, within 1.25x of the floor: %s\n",
                    ours <= 1.25 * floor ? "met" : "NOT met");
    }
    return 0;
}
