#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "big_m.h"
#include "main_flow.h"
#include "script_keys.h"
#include "utf8.h"

// Key codes from text: every character is one key; "\r" is Enter, "\b"
// Backspace, "\x1b" Escape, "\0" followed by a byte a key with a scan code.
inline std::vector<std::uint8_t> Keys(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The cursor keys: 0 and the scan code.
inline const std::string ArrowUp = std::string(1, '\0') + "H";
inline const std::string ArrowDown = std::string(1, '\0') + "P";
inline const std::string ArrowLeft = std::string(1, '\0') + "K";
inline const std::string ArrowRight = std::string(1, '\0') + "M";

// The keys of a whole problem: counts, supplies, demands and costs, each
// ended with Enter.
inline std::string ProblemKeys(const std::vector<int>& supplies, const std::vector<int>& demands,
                               const std::vector<std::vector<int>>& costs) {
    std::string keys =
        std::to_string(supplies.size()) + "\r" + std::to_string(demands.size()) + "\r";
    for (int a : supplies) {
        keys += std::to_string(a) + "\r";
    }
    for (int b : demands) {
        keys += std::to_string(b) + "\r";
    }
    // A blocked route is typed as the key M.
    for (const auto& row : costs) {
        for (int c : row) {
            keys += (c == BlockedCost ? std::string("M") : std::to_string(c)) + "\r";
        }
    }
    return keys;
}

// The tests' one recorder of key waits: waits receives the screen at every
// key wait of script.
inline void RecordWaits(ScriptKeys& script, std::vector<ScreenModel>& waits) {
    script.Observe(
        [](void* context, const ScreenModel& screen, std::size_t) {
            static_cast<std::vector<ScreenModel>*>(context)->push_back(screen);
        },
        &waits);
}

// The screen at every key wait of a run, the one that found no key last.
struct RunRecord {
    std::vector<ScreenModel> waits;
    Problem problem;
    int status = 0; // 0 after the final key, else the status of InputEnded
};

// The run of the program, or of its practice.
using Flow = void (*)(Problem& p, Console& con, EntryListener* listener, FirstPlanRule firstPlan);

// With maximise the problem is one of the largest profit, as --max asks.
inline RunRecord RunWithKeys(std::string_view text, Flow flow = RunProgram,
                             FirstPlanRule firstPlan = FirstPlanRule::RowMinimum,
                             bool blockedRoutes = false, bool maximise = false) {
    RunRecord record;
    record.problem.BlockedRoutes = blockedRoutes;
    record.problem.Maximise = maximise;
    const auto keys = Keys(text);
    ScriptKeys script(keys);
    RecordWaits(script, record.waits);
    Console con(script);
    try {
        flow(record.problem, con, nullptr, firstPlan);
    } catch (const InputEnded& ended) {
        record.status = ended.status;
    }
    return record;
}

inline std::string RowOf(const ScreenModel& s, int y) {
    char text[ScreenWidth * 4 + 1];
    s.RowText(y, text, sizeof text);
    return text;
}

// The whole screen as text, one line per row.
inline std::string ScreenText(const ScreenModel& s) {
    std::string all;
    for (int y = 1; y <= ScreenHeight; ++y) {
        all += RowOf(s, y) + "\n";
    }
    return all;
}

// A console on a key script, for the operations that read keys.
struct ScriptedConsole {
    std::vector<std::uint8_t> keys;
    ScriptKeys script;
    Console con;
    explicit ScriptedConsole(std::string_view text = "")
        : keys(Keys(text)), script(keys), con(script) {}
};

// The text of columns x..x+width-1 of row y.
inline std::string TextAt(const ScreenModel& s, int x, int y, int width) {
    std::string out;
    for (int k = 0; k < width && x + k <= ScreenWidth; ++k) {
        char bytes[4];
        out.append(bytes, EncodeUtf8(s.At(x + k, y).ch, bytes));
    }
    return out;
}

// The colour of every non-blank cell of row y as a hex digit, trailing
// blanks removed.
inline std::string ColoursOf(const ScreenModel& s, int y) {
    std::string out;
    for (int x = 1; x <= ScreenWidth; ++x) {
        const Cell& cell = s.At(x, y);
        out += cell.ch == U' ' ? ' ' : "0123456789abcdef"[cell.colour];
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}
