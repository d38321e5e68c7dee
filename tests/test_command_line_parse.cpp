// The command line as parsed: which rule of the first plan each way of
// writing --first-plan gives, and when --practice is on. The refusals are
// tested on the program itself (test_command_line.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "command_line.h"
#include "support/first_plan_rules.h"

namespace {

TEST(CommandLineParse, FirstPlanTakesEachRuleByName) {
    struct Case {
        std::vector<const char*> arguments;
        FirstPlanRule rule;
    };
    const Case cases[] = {
        {{}, FirstPlanRule::RowMinimum},
        {{"problem.txt"}, FirstPlanRule::RowMinimum},
        {{"--first-plan", "row-minimum"}, FirstPlanRule::RowMinimum},
        {{"--first-plan", "north-west"}, FirstPlanRule::NorthWest},
        {{"--first-plan=least-cost"}, FirstPlanRule::LeastCost},
        {{"problem.txt", "--first-plan", "vogel", "--save", "out.txt"}, FirstPlanRule::Vogel},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::Run) << line.refusal;
        EXPECT_EQ(line.firstPlan, c.rule) << RuleName(c.rule);
    }
}

TEST(CommandLineParse, PracticeOnlyWhenAskedBesideTheOtherOptions) {
    struct Case {
        std::vector<const char*> arguments;
        bool practice;
        FirstPlanRule rule;
    };
    const Case cases[] = {
        {{}, false, FirstPlanRule::RowMinimum},
        {{"problem.txt", "--save", "out.txt"}, false, FirstPlanRule::RowMinimum},
        {{"--practice"}, true, FirstPlanRule::RowMinimum},
        {{"problem.txt", "--practice", "--first-plan=vogel"}, true, FirstPlanRule::Vogel},
        {{"--first-plan", "least-cost", "--practice", "--", "--practice"},
         true,
         FirstPlanRule::LeastCost},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, CommandLine::Action::Run) << line.refusal;
        EXPECT_EQ(line.practice, c.practice) << c.arguments.size();
        EXPECT_EQ(line.firstPlan, c.rule) << RuleName(c.rule);
    }
    // After "--" the word is the problem file, not the option.
    EXPECT_STREQ(ParseCommandLine(cases[4].arguments).problem, "--practice");
}

TEST(CommandLineParse, TheVariantsTakeEachOptionIntoTheirOwn) {
    const CommandLine defaults =
        ParseCommandLine(std::vector<const char*>{"--variants", "30", "--out", "set"});
    ASSERT_EQ(defaults.action, CommandLine::Action::Run) << defaults.refusal;
    EXPECT_TRUE(defaults.variants);
    EXPECT_STREQ(defaults.out, "set");
    const VariantOptions& d = defaults.variantOptions;
    EXPECT_EQ(d.count, 30);
    EXPECT_EQ(d.seed, 1u);
    EXPECT_EQ(d.na, 3);
    EXPECT_EQ(d.nb, 4);
    EXPECT_EQ(d.kind, VariantKind::Closed);
    EXPECT_EQ(d.tables.low, 2);
    EXPECT_EQ(d.tables.high, 4);
    EXPECT_EQ(d.firstPlan, FirstPlanRule::RowMinimum);
    EXPECT_FALSE(d.firstPlanNamed);
    EXPECT_EQ(d.costs.low, 1);
    EXPECT_EQ(d.costs.high, 9);
    EXPECT_EQ(d.amounts.low, 10);
    EXPECT_EQ(d.amounts.high, 90);
    EXPECT_EQ(d.amountStep, 5);
    EXPECT_EQ(OptionsText(d),
              "--variants 30 --seed 1 --size 3x4 --kind closed --tables 2..4 --costs 1..9");

    const CommandLine given = ParseCommandLine(std::vector<const char*>{
        "--out=set", "--amounts", "0..999999", "--seed=18446744073709551615", "--size", "5x2",
        "--kind", "alternative", "--tables", "1..99", "--first-plan", "row-minimum", "--costs",
        "0..9999", "--variants=999"});
    ASSERT_EQ(given.action, CommandLine::Action::Run) << given.refusal;
    const VariantOptions& o = given.variantOptions;
    EXPECT_EQ(o.count, 999);
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_EQ(o.na, 5);
    EXPECT_EQ(o.nb, 2);
    EXPECT_EQ(o.kind, VariantKind::Alternative);
    EXPECT_TRUE(o.firstPlanNamed);
    EXPECT_EQ(o.amountStep, 1);
    // Named, the row minimum is said on the sheet, and the amounts are any
    // whole number in their range: the command line that makes the set
    // again says both.
    EXPECT_EQ(OptionsText(o), "--variants 999 --seed 18446744073709551615 --size 5x2 --kind "
                              "alternative --tables 1..99 --first-plan row-minimum --costs 0..9999 "
                              "--amounts 0..999999");

    // For the largest profit the row maximum by default; the command line
    // that makes the set again asks for the largest profit too.
    const CommandLine most =
        ParseCommandLine(std::vector<const char*>{"--variants", "3", "--max", "--out", "set"});
    ASSERT_EQ(most.action, CommandLine::Action::Run) << most.refusal;
    EXPECT_TRUE(most.variantOptions.maximise);
    EXPECT_EQ(most.variantOptions.firstPlan, FirstPlanRule::RowMaximum);
    EXPECT_FALSE(most.variantOptions.firstPlanNamed);
    EXPECT_EQ(OptionsText(most.variantOptions),
              "--variants 3 --seed 1 --size 3x4 --kind closed --tables 2..4 --max --costs 1..9");
}

// --max, with or without a rule of its own, and where it goes.
TEST(CommandLineParse, MaxChoosesTheRulesOfTheLargestProfit) {
    const struct {
        std::vector<const char*> arguments;
        FirstPlanRule rule;
    } cases[] = {
        {{"--max"}, FirstPlanRule::RowMaximum},
        {{"--max", "--first-plan", "north-west"}, FirstPlanRule::NorthWest},
        {{"--first-plan", "largest-profit", "--max", "a.txt"}, FirstPlanRule::LargestProfit},
        {{"--solution", "--max", "--first-plan=vogel", "a.txt"}, FirstPlanRule::Vogel},
        {{"--practice", "--max"}, FirstPlanRule::RowMaximum},
        {{"a.txt"}, FirstPlanRule::RowMinimum},
        // Only the file can say whether it is one of the largest profit.
        {{"--first-plan", "largest-profit", "a.txt"}, FirstPlanRule::LargestProfit},
        {{"--solution", "--first-plan", "row-maximum", "a.txt"}, FirstPlanRule::RowMaximum},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        ASSERT_EQ(line.action, CommandLine::Action::Run) << line.refusal;
        EXPECT_EQ(line.firstPlan, c.rule);
        // A file that begins with max asks for its own rules, a rule named
        // is kept where it serves them.
        FirstPlanRule rule = FirstPlanRule::RowMinimum;
        std::string refusal;
        EXPECT_EQ(FirstPlanOfSense(line, true, rule, refusal),
                  !line.firstPlanNamed || RuleServesSense(line.firstPlan, true));
    }
}

} // namespace
