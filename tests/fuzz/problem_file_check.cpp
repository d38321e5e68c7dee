#include "problem_file_check.h"

#include <algorithm>
#include <vector>

#include "blocked_routes.h"
#include "main_flow.h"
#include "problem_file.h"
#include "problem_file_text.h"
#include "script_keys.h"

namespace {

bool SameProblem(const Problem& a, const Problem& b) {
    if (a.Na != b.Na || a.Nb != b.Nb) {
        return false;
    }
    for (int i = 1; i <= a.Na; ++i) {
        if (a.A[i] != b.A[i]) {
            return false;
        }
        for (int j = 1; j <= a.Nb; ++j) {
            if (a.C[i][j] != b.C[i][j]) {
                return false;
            }
        }
    }
    for (int j = 1; j <= a.Nb; ++j) {
        if (a.B[j] != b.B[j]) {
            return false;
        }
    }
    return true;
}

std::string CheckFault(std::span<const std::uint8_t> bytes, const TextFault& fault) {
    const std::string line = FaultLine("f", fault);
    for (const char ch : line) {
        if (ch < 0x20 || ch > 0x7e) {
            return "the fault line holds a byte outside printable ASCII: " + line;
        }
    }
    if (!line.starts_with("f:") || line.find(": expected ") == std::string::npos ||
        line.find(", found ") == std::string::npos || fault.expected.empty() ||
        fault.found.empty()) {
        return "the fault line is not in the form NAME:LINE:COLUMN: expected ..., found ...: " +
               line;
    }
    // Where each line starts: after an LF, or after a CR that no LF follows.
    std::vector<std::size_t> starts{0};
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\n' ||
            (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n'))) {
            starts.push_back(k + 1);
        }
    }
    const auto lines = static_cast<int>(starts.size());
    if (fault.line < 1 || fault.line > lines || fault.column < 1) {
        return "the fault's place is outside the text: " + line;
    }
    // The length of the fault's line, its line end and a byte-order mark not
    // counted; the CR of a CR LF is counted, as a column where a word can end.
    const std::size_t start = starts[static_cast<std::size_t>(fault.line - 1)];
    const bool last = fault.line == lines;
    std::size_t length =
        (last ? bytes.size() : starts[static_cast<std::size_t>(fault.line)] - 1) - start;
    if (fault.line == 1 && bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB &&
        bytes[2] == 0xBF) {
        length -= 3;
    }
    if (static_cast<std::size_t>(fault.column) > length + 1) {
        return "the fault's column is past the end of its line: " + line;
    }
    return "";
}

bool InLimits(const Problem& p) {
    const auto within = [](std::int32_t v, std::int32_t high) { return v >= 0 && v <= high; };
    if (p.Na < MinCount || p.Na > MaxCount || p.Nb < MinCount || p.Nb > MaxCount) {
        return false;
    }
    for (int i = 1; i <= p.Na; ++i) {
        if (!within(p.A[i], 999999)) {
            return false;
        }
        for (int j = 1; j <= p.Nb; ++j) {
            if (!within(p.C[i][j], 9999) && !IsBlocked(p.C[i][j])) {
                return false;
            }
        }
    }
    for (int j = 1; j <= p.Nb; ++j) {
        if (!within(p.B[j], 999999)) {
            return false;
        }
    }
    return true;
}

// The problem the entry holds once the keys are typed, and how many keys
// had been taken then.
struct EntryRecord final : EntryListener {
    Problem problem;
    std::size_t keys_taken = 0;
    bool told = false;
    const ScriptKeys* script = nullptr;

    void Entered(const Problem& p) override {
        problem = p;
        keys_taken = script->Used();
        told = true;
    }
};

} // namespace

std::string CheckProblemFile(std::span<const std::uint8_t> bytes) {
    const TextRead read = ReadProblemText(bytes);
    if (!read.ok) {
        return CheckFault(bytes, read.fault);
    }
    const Problem& file = read.text.problem;
    if (!InLimits(file)) {
        return "a problem outside the entry's limits";
    }
    const auto keys = read.text.keys.Keys();
    if (keys.size() > MaxEntryKeys) {
        return "more keys than the largest problem takes";
    }

    ScriptKeys script(keys);
    Console con(script);
    Problem run;
    run.BlockedRoutes = HoldsBlockedRoutes(file);
    EntryRecord entered;
    entered.script = &script;
    try {
        RunProgram(run, con, &entered);
    } catch (const InputEnded&) {
    }
    if (!entered.told || entered.keys_taken != keys.size()) {
        return "the keys do not complete the entry, or take more than its keys";
    }
    if (!SameProblem(entered.problem, file)) {
        return "the entry holds another problem than the file";
    }

    char text[MaxProblemFileText];
    const std::size_t size = ProblemFileText(file, text);
    const TextRead again =
        ReadProblemText(std::span(reinterpret_cast<const std::uint8_t*>(text), size));
    if (!again.ok) {
        return "the saved text is refused: " + FaultLine("saved", again.fault);
    }
    if (!SameProblem(again.text.problem, file)) {
        return "the saved text reads back to another problem";
    }
    return "";
}
