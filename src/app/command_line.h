#pragma once

#include <span>
#include <string>
#include <string_view>

#include "first_plan.h"
#include "solution_format.h"
#include "variant_options.h"

// What the command line asks the program to do.
struct CommandLine {
    enum class Action {
        Run,     // the interactive program
        Help,    // the usage on standard output
        Version, // the name and version on standard output
        Refuse,  // a command line that makes no sense: refusal says why
    };
    Action action = Action::Run;
    const char* problem = nullptr; // FILE: the problem typed into the entry from it
    const char* save = nullptr;    // --save OUT: where the entered problem goes
    FirstPlanRule firstPlan = FirstPlanRule::RowMinimum; // --first-plan RULE
    bool firstPlanNamed = false;
    bool maximise = false; // --max: the costs are profits
    bool practice = false; // --practice: the student works each table
    // --blocked-routes: the cost entry takes M, a route that cannot be used.
    bool blockedRoutes = false;
    // --solution: no terminal, the worked solution of FILE ("-": standard
    // input) on standard output, in the format of --format.
    bool solution = false;
    SolutionFormat format = SolutionFormat::Text;
    // --variants N: no terminal, a set of variants written to the folder of
    // --out, made as the variants' options say.
    bool variants = false;
    VariantOptions variantOptions;
    const char* out = nullptr;
    std::string refusal;
};

// The arguments after the program's name. Options come in any order before
// and after FILE; "--" ends them. --help and --version act as soon as they
// are met. --format and FILE "-" go only with --solution, --save and
// --practice only without it; the variants' options only with --variants,
// which takes no FILE and needs --out.
CommandLine ParseCommandLine(std::span<const char* const> arguments);

// The rule of the first plan for a problem of the sense, maximise when
// --max is given or the problem file begins with max: the rule named, or
// the sense's own when none is. False, with why in refusal, when the rule
// named builds a plan of the other sense.
bool FirstPlanOfSense(const CommandLine& line, bool maximise, FirstPlanRule& rule,
                      std::string& refusal);

// The one line on standard error for a command line refused for why.
std::string RefusalLine(std::string_view why);

// The synopsis and every option, for --help.
std::string UsageText();

// "transport " and the version, for --version.
std::string VersionText();
