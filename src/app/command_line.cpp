#include "command_line.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "first_plan_names.h"
#include "shown_text.h"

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

// The line of the synopsis an option belongs to.
enum class Use : std::uint8_t {
    Run,      // the interactive program
    Solution, // the worked solution
    Both,     // either of the two
    Alone,    // it does its work at once and alone, like --help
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
    Use use = Use::Run;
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
    if (name == "text") {
        line.format = SolutionFormat::Text;
    } else if (name == "markdown") {
        line.format = SolutionFormat::Markdown;
    } else if (name == "html") {
        line.format = SolutionFormat::Html;
    } else {
        line = Refused("'--format' takes text, markdown or html, not " + Quoted(name));
    }
}

void TakeFirstPlan(CommandLine& line, const char* name) {
    if (FindFirstPlanRule(name, line.firstPlan)) {
        return;
    }
    std::string words;
    for (const FirstPlanName& named : FirstPlanNames) {
        if (!words.empty()) {
            words += &named == &FirstPlanNames.back() ? " or " : ", ";
        }
        words += named.word;
    }
    line = Refused("'--first-plan' takes " + words + ", not " + Quoted(name));
}

constexpr Option Options[] = {
    {"--save", "OUT", "save the problem to OUT once it is entered", TakeSave},
    {"--solution", "", "write the worked solution of FILE to standard output",
     [](CommandLine& line, const char*) { line.solution = true; }, Use::Solution, true},
    {"--format", "text|markdown|html",
     "plain text (the default), Markdown, or HTML: a page to print", TakeFormat, Use::Solution},
    {"--first-plan", "RULE", "build the first plan by RULE (see below)", TakeFirstPlan, Use::Both},
    {"--practice", "", "work each table yourself; every step is checked",
     [](CommandLine& line, const char*) { line.practice = true; }},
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
CommandLine ModesChecked(const CommandLine& line, bool formatGiven) {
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

} // namespace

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
    return ModesChecked(line, given[Find("--format") - Options]);
}

std::string UsageText() {
    std::string run = "Usage: transport";
    std::string solution = "       transport";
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
        if (option.use == Use::Run || option.use == Use::Both) {
            run += shown;
        }
        if (option.use == Use::Solution || option.use == Use::Both) {
            solution += shown;
        }
        form.resize(width + 2, ' ');
        list += "  " + form + std::string(option.help) + "\n";
    }
    return run + " [FILE]\n" + solution + " FILE\n" + alone +
           "\n"
           "Solves a transportation problem by the method of potentials, table by table.\n"
           "With FILE the problem is read from FILE and typed into the entry. With\n"
           "--solution nothing is shown: every table of the run, with the arithmetic of\n"
           "its step, is written to standard output; FILE '-' is standard input.\n"
           "With --practice you type F, the potentials and the estimates, pick the\n"
           "entering cell (or T for an optimal plan) and the corners of its cycle, and\n"
           "type Theta; each answer has three tries and the score is shown at the end.\n"
           "\n"
           "Options:\n" +
           list +
           "\n"
           "RULE is row-minimum (each supplier in turn to its cheapest consumers, the\n"
           "default), north-west (the north-west corner), least-cost (the cheapest route\n"
           "of the whole table first) or vogel (Vogel's approximation).\n"
           "\n"
           "A problem file holds words of digits in the order of the entry: the numbers\n"
           "of suppliers and of consumers (2 to 5), the supplies and the demands (0 to\n"
           "999999), then the costs row by row (0 to 9999). # starts a comment.\n"
           "See transport(1).\n";
}

std::string VersionText() {
    return std::string("transport ") + TRANSPORT_VERSION + "\n";
}
