#include "command_line.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "first_plan_names.h"
#include "shown_text.h"
#include "solution_format_names.h"
#include "variant_arguments.h"

#ifndef TRANSPORT_VERSION
#error "TRANSPORT_VERSION is set by the build"
#endif

namespace {

using Action = CommandLine::Action;

CommandLine Refused(std::string why) {
    CommandLine line;
    line.action = Action::Refuse;
    line.refusal = std::move(why);
    return line;
}

std::string Quoted(std::string_view text) {
    return "'" + ShownName(text) + "'";
}

// The lines of the synopsis an option belongs to, as bits.
enum Use : std::uint8_t {
    Run = 1,      // the interactive program
    Solution = 2, // the worked solution
    Variants = 4, // a set of variants
    Alone = 8,    // it does its work at once and alone, like --help
};

// One option: each is this one entry. An option with an argument takes it
// as the next word or after "=".
struct Option {
    std::string_view name;
    std::string_view argument; // its name in the usage; empty when it takes none
    std::string_view help;
    // What it does to the command line, given its argument (or nullptr); it
    // refuses an argument that makes no sense.
    void (*take)(CommandLine& line, const char* argument);
    std::uint8_t use = Use::Run;
    // It makes its line of the synopsis what it is, so it stands there
    // without brackets.
    bool makesTheLine = false;
};

void TakeSave(CommandLine& line, const char* out) {
    if (out[0] == '\0') {
        line = Refused("an empty file name after '--save'");
        return;
    }
    line.save = out;
}

void TakeFormat(CommandLine& line, const char* format) {
    const std::string_view name = format;
    for (const SolutionFormatName& named : SolutionFormatNames) {
        if (named.word == name) {
            line.format = named.format;
            return;
        }
    }
    line = Refused("'--format' takes text, markdown or html, not " + Quoted(name));
}

// The words of the rules of the sense: "row-minimum, north-west, least-cost
// or vogel".
std::string RuleWords(bool maximise) {
    std::vector<std::string_view> words;
    for (const FirstPlanRule rule : RulesOfSense(maximise)) {
        words.push_back(FirstPlanRuleWord(rule));
    }
    std::string text;
    for (std::size_t k = 0; k < words.size(); ++k) {
        text += k == 0 ? "" : k + 1 == words.size() ? " or " : ", ";
        text += words[k];
    }
    return text;
}

void TakeFirstPlan(CommandLine& line, const char* name) {
    if (FindFirstPlanRule(name, line.firstPlan)) {
        line.firstPlanNamed = true;
        return;
    }
    line = Refused("'--first-plan' takes " + RuleWords(line.maximise) + ", not " + Quoted(name));
}

void TakeVariants(CommandLine& line, const char* word) {
    std::uint64_t count = 0;
    if (!ReadWholeNumber(word, MaxVariants, count) || count == 0) {
        line = Refused("'--variants' takes a number of 1 to " + std::to_string(MaxVariants) +
                       ", not " + Quoted(word));
        return;
    }
    line.variants = true;
    line.variantOptions.count = static_cast<int>(count);
}

void TakeSeed(CommandLine& line, const char* word) {
    if (!ReadWholeNumber(word, UINT64_MAX, line.variantOptions.seed)) {
        line = Refused("'--seed' takes a number of 0 to " + std::to_string(UINT64_MAX) + ", not " +
                       Quoted(word));
    }
}

void TakeSize(CommandLine& line, const char* word) {
    if (!ReadSize(word, line.variantOptions.na, line.variantOptions.nb)) {
        line = Refused("'--size' takes NAxNB, each of 2 to 5, not " + Quoted(word));
    }
}

void TakeKind(CommandLine& line, const char* word) {
    std::string words;
    for (const VariantKindWord& named : VariantKindWords) {
        if (named.word == word) {
            line.variantOptions.kind = named.kind;
            return;
        }
        if (!words.empty()) {
            words += &named == &VariantKindWords.back() ? " or " : ", ";
        }
        words += named.word;
    }
    line = Refused("'--kind' takes " + words + ", not " + Quoted(word));
}

// An option of the form LO..HI within least..most.
template <VariantRange VariantOptions::*Field, std::int32_t Least, std::int32_t Most>
void TakeRange(CommandLine& line, const char* word, std::string_view name) {
    if (!ReadRange(word, Least, Most, line.variantOptions.*Field)) {
        line = Refused(Quoted(name) + " takes LO..HI within " + RangeText({Least, Most}) +
                       ", not " + Quoted(word));
    }
}

void TakeAmounts(CommandLine& line, const char* word) {
    TakeRange<&VariantOptions::amounts, 0, LargestAmount>(line, word, "--amounts");
    line.variantOptions.amountStep = 1;
    line.variantOptions.amountsNamed = true;
}

void TakeOut(CommandLine& line, const char* out) {
    if (out[0] == '\0') {
        line = Refused("an empty folder name after '--out'");
        return;
    }
    line.out = out;
}

constexpr Option Options[] = {
    {"--save", "OUT", "save the problem to OUT once it is entered", TakeSave},
    {"--solution", "", "write the worked solution of FILE to standard output",
     [](CommandLine& line, const char*) { line.solution = true; }, Use::Solution, true},
    {"--format", "text|markdown|html",
     "plain text (the default), Markdown, or HTML: a page to print", TakeFormat, Use::Solution},
    {"--variants", "N", "write N variants and their answers to DIR", TakeVariants, Use::Variants,
     true},
    {"--seed", "S", "the seed the variants are drawn from (default 1)", TakeSeed, Use::Variants},
    {"--size", "NAxNB", "suppliers x consumers, 2 to 5 each (default 3x4)", TakeSize,
     Use::Variants},
    {"--kind", "KIND", "what every variant is (default closed)", TakeKind, Use::Variants},
    {"--tables", "MIN..MAX", "tables each variant's run shows (default 2..4)",
     [](CommandLine& line, const char* word) {
         TakeRange<&VariantOptions::tables, 1, MaxVariantTables>(line, word, "--tables");
     },
     Use::Variants},
    {"--first-plan", "RULE", "build the first plan by RULE (see below)",
     [](CommandLine& line, const char* word) {
         TakeFirstPlan(line, word);
         line.variantOptions.firstPlan = line.firstPlan;
         line.variantOptions.firstPlanNamed = line.action != Action::Refuse;
     },
     Use::Run | Use::Solution | Use::Variants},
    {"--max", "", "the costs are profits: find the plan of the largest profit",
     [](CommandLine& line, const char*) {
         line.maximise = true;
         line.variantOptions.maximise = true;
     },
     Use::Run | Use::Solution | Use::Variants},
    {"--costs", "LO..HI", "the costs of the variants (default 1..9)",
     [](CommandLine& line, const char* word) {
         TakeRange<&VariantOptions::costs, 0, LargestCost>(line, word, "--costs");
     },
     Use::Variants},
    {"--amounts", "LO..HI", "supplies and demands (default 10..90 in fives)", TakeAmounts,
     Use::Variants},
    {"--out", "DIR", "the new folder the variants are written to", TakeOut, Use::Variants, true},
    {"--practice", "", "work each table yourself; every step is checked",
     [](CommandLine& line, const char*) { line.practice = true; }},
    {"--blocked-routes", "", "the cost entry takes M: a blocked route (variants: 1 to 3 each)",
     [](CommandLine& line, const char*) {
         line.blockedRoutes = true;
         line.variantOptions.blockedRoutes = true;
     },
     Use::Run | Use::Variants},
    {"--help", "", "show this help and exit",
     [](CommandLine& line, const char*) { line.action = Action::Help; }, Use::Alone, true},
    {"--version", "", "show the version and exit",
     [](CommandLine& line, const char*) { line.action = Action::Version; }, Use::Alone, true},
};
constexpr std::size_t OptionCount = sizeof Options / sizeof Options[0];

const Option* Find(std::string_view name) {
    for (const Option& option : Options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// What belongs to one way of running the program and not to the other, once
// every word is known.
CommandLine ModesChecked(CommandLine line, const bool (&given)[OptionCount]) {
    std::string refusal;
    // A problem file may be one of the largest profit without --max: its
    // rule is checked once the file is read.
    if (!FirstPlanOfSense(line, line.maximise, line.firstPlan, refusal) &&
        line.problem == nullptr) {
        return Refused(refusal);
    }
    line.variantOptions.firstPlan = line.firstPlan;
    if (line.variants) {
        if (line.problem != nullptr) {
            return Refused("'--variants' and FILE do not go together");
        }
        for (std::size_t k = 0; k < OptionCount; ++k) {
            if (given[k] && (Options[k].use & Use::Variants) == 0) {
                return Refused(Quoted(Options[k].name) + " and '--variants' do not go together");
            }
        }
        if (line.out == nullptr) {
            return Refused("'--variants' needs '--out'");
        }
        return line;
    }
    for (std::size_t k = 0; k < OptionCount; ++k) {
        if (given[k] && Options[k].use == Use::Variants) {
            return Refused(Quoted(Options[k].name) + " needs '--variants'");
        }
    }
    const bool formatGiven = given[Find("--format") - Options];
    const bool fromStandardInput = line.problem != nullptr && std::string_view(line.problem) == "-";
    if (!line.solution && formatGiven) {
        return Refused("'--format' needs '--solution'");
    }
    if (!line.solution && fromStandardInput) {
        return Refused("'-' needs '--solution'");
    }
    if (line.solution && line.save != nullptr) {
        return Refused("'--save' and '--solution' do not go together");
    }
    if (line.solution && line.practice) {
        return Refused("'--practice' and '--solution' do not go together");
    }
    if (line.solution && line.problem == nullptr) {
        return Refused("'--solution' needs a FILE");
    }
    return line;
}

// A line of the synopsis from its pieces (" [--seed S]"), within 79
// columns: a piece that does not fit goes on the next line, under the first.
std::string Wrapped(const std::string& start, const std::vector<std::string>& pieces) {
    constexpr std::size_t Columns = 79;
    std::string out;
    std::string line = start;
    for (const std::string& piece : pieces) {
        if (line.size() + piece.size() > Columns && line.size() > start.size()) {
            out += line + "\n";
            line = std::string(start.size(), ' ');
        }
        line += piece;
    }
    return out + line + "\n";
}

} // namespace

std::string RefusalLine(std::string_view why) {
    return "transport: " + std::string(why) + "; see 'transport --help'\n";
}

bool FirstPlanOfSense(const CommandLine& line, bool maximise, FirstPlanRule& rule,
                      std::string& refusal) {
    if (!line.firstPlanNamed) {
        rule = DefaultFirstPlan(maximise);
        return true;
    }
    const FirstPlanName& named = NamesOf(line.firstPlan);
    if (ServesSense(named, maximise)) {
        rule = line.firstPlan;
        return true;
    }
    refusal = "'--first-plan " + std::string(named.word) + "' builds a plan of the " +
              (maximise ? "least cost" : "largest profit") + "; for the " +
              (maximise ? "largest profit" : "least cost") + " use '" +
              std::string(named.otherSense) + "'";
    return false;
}

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
    CommandLine line;
    bool given[OptionCount] = {};
    bool options_end = false;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view word = arguments[k];
        if (!options_end && word == "--") {
            options_end = true;
            continue;
        }
        if (options_end || !word.starts_with("-") || word == "-") {
            if (word.empty()) {
                return Refused("an empty file name");
            }
            if (line.problem != nullptr) {
                return Refused("one problem file at most, but also " + Quoted(word));
            }
            line.problem = arguments[k];
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        const Option* option = word.starts_with("--") ? Find(name) : nullptr;
        if (option == nullptr) {
            return Refused("unknown option " + Quoted(name));
        }
        const char* argument = nullptr;
        if (option->argument.empty()) {
            if (equals != std::string_view::npos) {
                return Refused(Quoted(name) + " takes no argument");
            }
        } else if (equals != std::string_view::npos) {
            argument = arguments[k] + equals + 1;
        } else if (k + 1 < arguments.size()) {
            argument = arguments[++k];
        } else {
            return Refused("missing " + std::string(option->argument) + " after " + Quoted(name));
        }
        bool& seen = given[option - Options];
        if (seen) {
            return Refused(Quoted(name) + " given twice");
        }
        seen = true;
        option->take(line, argument);
        if (option->use == Use::Alone || line.action == Action::Refuse) {
            return line;
        }
    }
    return ModesChecked(line, given);
}

std::string UsageText() {
    std::vector<std::string> run;
    std::vector<std::string> solution;
    std::vector<std::string> variants;
    std::string alone;
    std::size_t width = 0;
    for (const Option& option : Options) {
        width = std::max(width, option.name.size() + 1 + option.argument.size());
    }
    std::string list;
    for (const Option& option : Options) {
        std::string form(option.name);
        if (!option.argument.empty()) {
            form += " ";
            form += option.argument;
        }
        const std::string shown = option.makesTheLine ? " " + form : " [" + form + "]";
        if (option.use == Use::Alone) {
            alone += "       transport" + shown + "\n";
        }
        if ((option.use & Use::Run) != 0) {
            run.push_back(shown);
        }
        if ((option.use & Use::Solution) != 0) {
            solution.push_back(shown);
        }
        if ((option.use & Use::Variants) != 0) {
            variants.push_back(shown);
        }
        form.resize(width + 2, ' ');
        list += "  " + form + std::string(option.help) + "\n";
    }
    run.emplace_back(" [FILE]");
    solution.emplace_back(" FILE");
    return Wrapped("Usage: transport", run) + Wrapped("       transport", solution) +
           Wrapped("       transport", variants) + alone +
           "\n"
           "Solves a transportation problem by the method of potentials, table by table.\n"
           "With FILE the problem is read from FILE and typed into the entry. With\n"
           "--solution nothing is shown: every table of the run, with the arithmetic of\n"
           "its step, is written to standard output; FILE '-' is standard input.\n"
           "With --practice you work it yourself: you type the fictitious party's\n"
           "amount, pick each cell of the first plan and type its amount, then in each\n"
           "table type F, the potentials and the estimates, pick the entering cell (or\n"
           "T for an optimal plan) and the corners of its cycle, type Theta and, when\n"
           "several cells hold it, pick the one that leaves. Each answer has three\n"
           "tries, a wrong one is named where it is a usual mistake, ? shows how the\n"
           "value is found, and the score is shown at the end.\n"
           "With --variants nothing is shown either: N problems are drawn from the seed,\n"
           "each solved to check that its run is what the options ask, and the new\n"
           "folder DIR gets them as problem files (nuska-01.txt, ...), the students'\n"
           "sheet (nuskalar.md), the answer key with each table's F and step\n"
           "(zhauaptar.md), and as pages to print the sheets, one for each student\n"
           "(nuskalar.html), the key (zhauaptar.html) and every worked solution\n"
           "(sheshimder.html); it lists what it wrote.\n"
           "\n"
           "To print a page (--format html, or the pages of --variants): open it in a\n"
           "browser and print it; it is set for A4, or save it as PDF from the dialog.\n"
           "\n"
           "Options:\n" +
           list +
           "\n"
           "RULE is row-minimum (each supplier in turn to its cheapest consumers, the\n"
           "default), north-west (the north-west corner), least-cost (the cheapest route\n"
           "of the whole table first) or vogel (Vogel's approximation). With --max, or\n"
           "a problem file whose first word is max, the costs are profits and the plan\n"
           "the one of the largest profit: RULE is then row-maximum (the most profitable\n"
           "consumers first, the default), north-west, largest-profit (the most\n"
           "profitable route first) or vogel.\n"
           "\n"
           "KIND is closed (supply equals demand), more-supply or more-demand (open: a\n"
           "fictitious consumer or supplier closes it), degenerate (some table holds a\n"
           "basic zero) or alternative (another plan is optimal too). Unless a kind asks\n"
           "for them, no table holds a basic zero and the optimal plan is the only one.\n"
           "\n"
           "A problem file holds words of digits in the order of the entry: the numbers\n"
           "of suppliers and of consumers (2 to 5), the supplies and the demands (0 to\n"
           "999999), then the costs row by row (0 to 9999, or M for a blocked route),\n"
           "all after the word max for the largest profit. # starts a comment.\n"
           "\n"
           "With --blocked-routes the key M on an empty cost field types M, the cost of\n"
           "a route that cannot be used; a file that holds M runs so without it. If the\n"
           "optimum still ships on such a route, no plan avoids them: \"Zhabik bagit\n"
           "kerek\" stands in place of \"Sheshim tiimdi\".\n"
           "See transport(1).\n";
}

std::string VersionText() {
    return std::string("transport ") + TRANSPORT_VERSION + "\n";
}
