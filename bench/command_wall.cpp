// Wall time of whole commands, as a user at a shell feels them: the program
// as a command against a reference that writes the same bytes. Each job is
// run in interleaved rounds, each round in an order that rotates, so that
// load that comes and goes falls on every job alike.
//
//   command_wall RUNS GOAL JOB...
//
// A job is one argument: steps joined by " && ", each step a program and its
// words split at blanks; a word ">FILE" sends the step's standard output to
// FILE (made anew). A step that begins with "!" is made ready before the
// clock starts and is not counted (a folder removed, say). Every step must
// end with status 0. The first job is the reference: prints each job's median
// and least time, then the second job's median over the reference's and
// whether it is within GOAL times it.

#include <fcntl.h>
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

struct Step {
    std::vector<std::string> words;
    std::string output; // empty: the bench's own standard output, /dev/null
    bool counted = true;
};

using Job = std::vector<Step>;

std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(by, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return parts;
        }
        from = at + by.size();
    }
}

Job ParseJob(const std::string& text) {
    Job job;
    for (std::string part : Split(text, " && ")) {
        Step step;
        if (!part.empty() && part[0] == '!') {
            step.counted = false;
            part.erase(0, 1);
        }
        for (const std::string& word : Split(part, " ")) {
            if (word.empty()) {
                continue;
            }
            if (word[0] == '>') {
                step.output = word.substr(1);
            } else {
                step.words.push_back(word);
            }
        }
        job.push_back(step);
    }
    return job;
}

bool RunStep(const Step& step) {
    const pid_t pid = fork();
    if (pid < 0) {
        return false;
    }
    if (pid == 0) {
        const char* to = step.output.empty() ? "/dev/null" : step.output.c_str();
        const int fd = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) {
            _exit(126);
        }
        close(fd);
        std::vector<char*> argv;
        for (const std::string& word : step.words) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Milliseconds of the job's counted steps, or a negative value when a step
// failed.
double TimeJob(const Job& job) {
    for (const Step& step : job) {
        if (!step.counted && !RunStep(step)) {
            return -1.0;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (const Step& step : job) {
        if (step.counted && !RunStep(step)) {
            return -1.0;
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: command_wall RUNS GOAL REFERENCE-JOB JOB...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const double goal = std::atof(argv[2]);
    std::vector<Job> jobs;
    for (int k = 3; k < argc; ++k) {
        jobs.push_back(ParseJob(argv[k]));
    }
    const std::size_t count = jobs.size();
    std::vector<std::vector<double>> ms(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (TimeJob(jobs[k]) < 0) { // not counted: the file cache
            std::fprintf(stderr, "command_wall: a step of \"%s\" failed\n", argv[3 + k]);
            return 1;
        }
    }
    for (int r = 0; r < runs; ++r) {
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t n = (static_cast<std::size_t>(r) + k) % count;
            const double t = TimeJob(jobs[n]);
            if (t < 0) {
                std::fprintf(stderr, "command_wall: a step of \"%s\" failed\n", argv[3 + n]);
                return 1;
            }
            ms[n].push_back(t);
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        std::printf("  %-14s median %7.3f ms, least %7.3f ms (%d runs)\n",
                    k == 0 ? "the reference" : "the program", Median(ms[k]),
                    *std::min_element(ms[k].begin(), ms[k].end()), runs);
    }
    const double ratio = Median(ms[1]) / Median(ms[0]);
    std::printf("  ratio: %.2fx the reference\n", ratio);
    std::printf("  goal, within %.2fx of the reference: %s\n", goal,
                ratio <= goal ? "met" : "NOT met");
    return 0;
}
