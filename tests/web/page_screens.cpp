// The screen model's screens at every key wait of the page's runs on given
// keys, for the browser tests to hold the page to: the same program run
// natively on the same keys, with ScriptKeys, and the options the page's
// controls give it.
//
//   page_screens [KEY...] [--fill KEY] [--after KEY...]
//                [--file PATH] [--practice] [--first-plan RULE] [--max]
//                [--blocked-routes]
//                [--answer-practice] [--save OUT]
//
// KEY is a key as the browser names it ("5", "Enter", "ArrowUp", " ").
// --fill KEY: after the keys given, that key as often as the run in progress
// needs to reach its end. --after: keys typed after that. --file,
// --practice, --first-plan, --max and --blocked-routes: as transport takes
// them, the file's problem typed ahead of the keys. --answer-practice:
// after the keys given, those that answer the practice of the file's
// problem with one wrong try at each kind of question. --save: the entered problem saved to OUT as
// --save saves it. Prints JSON: the keys in full, the number of the wait reached after each key,
// and every wait's rows, colours (a hex digit per cell) and cursor.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "blocked_routes.h"
#include "first_plan_names.h"
#include "key_source.h"
#include "main_flow.h"
#include "page_flow.h"
#include "page_keys.h"
#include "practice_flow.h"
#include "problem_file.h"
#include "saved_problem.h"
#include "script_keys.h"
#include "support/practice_script.h"
#include "typed_ahead.h"
#include "utf8.h"

namespace {

struct Wait {
    std::string rows[ScreenHeight];
    std::string colours[ScreenHeight];
    int cursorX = 0;
    int cursorY = 0;
};

Wait WaitOf(const ScreenModel& screen) {
    Wait wait;
    for (int y = 1; y <= ScreenHeight; ++y) {
        for (int x = 1; x <= ScreenWidth; ++x) {
            const Cell& cell = screen.At(x, y);
            char bytes[4];
            wait.rows[y - 1].append(bytes, EncodeUtf8(cell.ch, bytes));
            wait.colours[y - 1] += "0123456789abcdef"[cell.colour & 15];
        }
    }
    wait.cursorX = screen.CursorColumn();
    wait.cursorY = screen.CursorRow();
    return wait;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The codes of the keys given and then of the fill key, for as long as the
// run asks; counts the fill keys taken (a key of two codes begun counts).
class FilledKeys : public KeySource {
  public:
    FilledKeys(const std::vector<std::uint8_t>& given, const PageKey& fill)
        : given_(given), fill_(fill) {}

    std::uint8_t NextKey(const ScreenModel&) override {
        if (next_ < given_.size()) {
            return given_[next_++];
        }
        if (inFill_ == 0) {
            if (++fills_ > 100000) {
                throw InputEnded{InputEndedStatus};
            }
        }
        const std::uint8_t code = fill_.codes[inFill_];
        inFill_ = (inFill_ + 1) % fill_.count;
        return code;
    }

    int Fills() const { return fills_; }

  private:
    const std::vector<std::uint8_t>& given_;
    PageKey fill_;
    std::size_t next_ = 0;
    std::size_t inFill_ = 0;
    int fills_ = 0;
};

bool KeyOf(const char* name, PageKey& key) {
    key = KeyOfPage(name, 0);
    if (key.count == 0) {
        std::fprintf(stderr, "page_screens: %s is no key of the program\n", name);
        return false;
    }
    return true;
}

// The page's run, once, with its options: as RunPageRuns runs each.
void RunOnce(KeySource& keys, const PageOptions& options) {
    Console con(keys);
    TypedAhead ahead(options.typed, con);
    Problem p;
    p.BlockedRoutes = options.blockedRoutes;
    if (options.practice) {
        RunPractice(p, con, options.listener, options.firstPlan);
    } else {
        RunProgram(p, con, options.listener, options.firstPlan);
    }
}

// The browser's names of the keys whose codes these are.
bool NamesOfCodes(const std::string& codes, std::vector<std::string>& names) {
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const char c = codes[k];
        if (c == '\0' && k + 1 < codes.size()) {
            const char scan = codes[++k];
            const char* name = scan == 'H'   ? "ArrowUp"
                               : scan == 'P' ? "ArrowDown"
                               : scan == 'K' ? "ArrowLeft"
                               : scan == 'M' ? "ArrowRight"
                                             : nullptr;
            if (name == nullptr) {
                return false;
            }
            names.emplace_back(name);
        } else if (c == '\r') {
            names.emplace_back("Enter");
        } else if (c == '\b') {
            names.emplace_back("Backspace");
        } else {
            names.emplace_back(1, c);
        }
    }
    return true;
}

// The open cell of the highest cost, above that of the cell the rule takes:
// a cell no rule takes first.
CellPlace CostlierCell(const Problem& p, const Allocation& taken) {
    CellPlace costliest{taken.row, taken.col};
    for (int i = 1; i <= p.Na; ++i) {
        for (int j = 1; j <= p.Nb; ++j) {
            if (p.C[i][j] > p.C[costliest.row][costliest.col]) {
                costliest = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)};
            }
        }
    }
    return costliest;
}

// The keys that answer the practice of the problem, each kind of question
// once wrong where it is first asked: a number one more than the right one,
// a costlier cell for the first plan's first cell, the claim of the optimum
// for the entering cell of a table that is not optimal, the entering cell
// again for the first corner; and the help key at the second potential.
std::string PracticeKeys(const Problem& entered, FirstPlanRule rule) {
    const std::vector<TableAnswers> tables = AnswersOf(entered, rule);
    PracticeScript script(tables);
    const TableAnswers& first = tables.front();
    const OpeningAnswers& opening = first.opening;
    if (opening.party != FictitiousParty::None) {
        script.Wrong(1, Step::Fictitious, 0, {Typed(std::to_string(opening.fictitious + 1))});
    }
    if (!opening.cells.empty()) {
        const Allocation& taken = opening.cells.front().allocation;
        const CellPlace costlier = CostlierCell(entered, taken);
        if (costlier.row != taken.row || costlier.col != taken.col) {
            script.Wrong(1, Step::PlanCell, 0, {Picked(costlier.row, costlier.col)});
        }
        script.Wrong(1, Step::PlanAmount, 0, {Typed(std::to_string(taken.amount + 1))});
    }
    if (first.potentials.size() > 1) {
        script.Wrong(first.table, Step::Potential, 1, {Helped()});
    }
    script.Wrong(first.table, Step::Objective, 0, {Typed(std::to_string(first.objective + 1))});
    if (!first.potentials.empty()) {
        script.Wrong(first.table, Step::Potential, 0,
                     {Typed(std::to_string(first.potentials.front().value + 1))});
    }
    if (!first.estimates.empty()) {
        script.Wrong(first.table, Step::Estimate, 0,
                     {Typed(std::to_string(first.estimates.front().value + 1))});
    }
    if (!first.optimal) {
        script.Wrong(first.table, Step::Entering, 0, {Claimed()});
        script.Wrong(first.table, Step::Corner, 0,
                     {Picked(first.entering.row, first.entering.col)});
        script.Wrong(first.table, Step::Theta, 0, {Typed(std::to_string(first.leaving.theta + 1))});
    }
    return script.Keys();
}

// Hands the entered problem to --save's own writer.
class SavingRuns final : public PageRunListener {
  public:
    explicit SavingRuns(SavedProblem* saved) : saved_(saved) {}
    void RunStarts(const Problem&) override {}
    void Entered(const Problem& p) override {
        if (saved_ != nullptr) {
            saved_->Entered(p);
            saved_ = nullptr; // the first run's problem only
        }
    }

  private:
    SavedProblem* saved_;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> given;
    std::vector<std::string> after;
    const char* fill = nullptr;
    const char* file = nullptr;
    const char* save = nullptr;
    bool answerPractice = false;
    bool ruleNamed = false;
    PageOptions options;
    bool inAfter = false;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        if (arg == "--fill" && a + 1 < argc) {
            fill = argv[++a];
        } else if (arg == "--file" && a + 1 < argc) {
            file = argv[++a];
        } else if (arg == "--save" && a + 1 < argc) {
            save = argv[++a];
        } else if (arg == "--first-plan" && a + 1 < argc) {
            ruleNamed = true;
            if (!FindFirstPlanRule(argv[++a], options.firstPlan)) {
                std::fprintf(stderr, "page_screens: %s is no rule\n", argv[a]);
                return 2;
            }
        } else if (arg == "--practice") {
            options.practice = true;
        } else if (arg == "--blocked-routes") {
            options.blockedRoutes = true;
        } else if (arg == "--max") {
            options.maximise = true;
        } else if (arg == "--answer-practice") {
            answerPractice = true;
        } else if (arg == "--after") {
            inAfter = true;
        } else {
            (inAfter ? after : given).emplace_back(argv[a]);
        }
    }

    FileRead read;
    if (file != nullptr) {
        read = ReadProblemFile(file);
        if (!read.ok) {
            std::fprintf(stderr, "page_screens: %s\n", read.failure.c_str());
            return 2;
        }
        options.typed = read.text.keys.Keys();
        options.blockedRoutes = options.blockedRoutes || HoldsBlockedRoutes(read.text.problem);
        options.maximise = options.maximise || read.text.problem.Maximise;
        read.text.problem.Maximise = options.maximise;
    }
    if (!ruleNamed) {
        options.firstPlan = DefaultFirstPlan(options.maximise);
    }
    if (answerPractice &&
        (file == nullptr ||
         !NamesOfCodes(PracticeKeys(read.text.problem, options.firstPlan), given))) {
        std::fprintf(stderr, "page_screens: --answer-practice needs --file\n");
        return 2;
    }

    std::vector<std::string> names = given;
    if (fill != nullptr) {
        std::vector<std::uint8_t> codes;
        PageKey key;
        for (const std::string& name : given) {
            if (!KeyOf(name.c_str(), key)) {
                return 2;
            }
            codes.insert(codes.end(), key.codes.begin(), key.codes.begin() + key.count);
        }
        PageKey fillKey;
        if (!KeyOf(fill, fillKey)) {
            return 2;
        }
        FilledKeys keys(codes, fillKey);
        try {
            RunOnce(keys, options);
        } catch (const InputEnded&) {
            std::fprintf(stderr, "page_screens: the run does not end on %s\n", fill);
            return 2;
        }
        names.insert(names.end(), static_cast<std::size_t>(keys.Fills()), fill);
    }
    names.insert(names.end(), after.begin(), after.end());

    std::vector<std::uint8_t> codes;
    std::vector<std::size_t> waitAfter;
    for (const std::string& name : names) {
        PageKey key;
        if (!KeyOf(name.c_str(), key)) {
            return 2;
        }
        codes.insert(codes.end(), key.codes.begin(), key.codes.begin() + key.count);
        waitAfter.push_back(codes.size() + 1);
    }

    SavedProblem saved;
    if (save != nullptr && !saved.Prepare(save)) {
        std::fprintf(stderr, "page_screens: %s\n", saved.Failure().c_str());
        return 2;
    }
    SavingRuns listener(save != nullptr ? &saved : nullptr);
    options.listener = &listener;

    std::vector<Wait> waits;
    ScriptKeys script(codes);
    script.Observe(
        [](void* context, const ScreenModel& screen, std::size_t) {
            static_cast<std::vector<Wait>*>(context)->push_back(WaitOf(screen));
        },
        &waits);
    try {
        RunPageRuns(script, options);
    } catch (const InputEnded&) {
    }
    saved.Discard();
    std::string out = "{\"keys\":[";
    for (std::size_t k = 0; k < names.size(); ++k) {
        out += (k > 0 ? "," : "") + Quoted(names[k]);
    }
    out += "],\"waitAfter\":[";
    for (std::size_t k = 0; k < waitAfter.size(); ++k) {
        out += (k > 0 ? "," : "") + std::to_string(waitAfter[k]);
    }
    out += "],\"waits\":[";
    for (std::size_t w = 0; w < waits.size(); ++w) {
        out += w > 0 ? ",\n" : "\n";
        out += "{\"rows\":[";
        for (int y = 0; y < ScreenHeight; ++y) {
            out += (y > 0 ? "," : "") + Quoted(waits[w].rows[y]);
        }
        out += "],\"colours\":[";
        for (int y = 0; y < ScreenHeight; ++y) {
            out += (y > 0 ? "," : "") + Quoted(waits[w].colours[y]);
        }
        out += "],\"cursor\":[" + std::to_string(waits[w].cursorX) + "," +
               std::to_string(waits[w].cursorY) + "]}";
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
