// The problem as the page's form of labelled fields: the fields for the
// counts, the values of a problem, and what comes back read as a file is.
#include <gtest/gtest.h>

#include <string>

#include "problem_form.h"

namespace {

std::string LabelsOf(const std::string& fields) {
    std::string labels;
    for (std::size_t at = fields.find("\"label\":\""); at != std::string::npos;
         at = fields.find("\"label\":\"", at + 1)) {
        const std::size_t start = at + 9;
        labels += fields.substr(start, fields.find('"', start) - start) + " ";
    }
    return labels;
}

TEST(ProblemForm, FieldsInTheOrderOfTheFileForTheCountsGiven) {
    const std::string two = FormFieldsOf("", false);
    EXPECT_TRUE(two.starts_with("[{\"label\":\"Maksimum\",\"check\":\"max\"},"
                                "{\"label\":\"Na\",\"choices\":[\"2\",\"3\",\"4\",\"5\"]},"
                                "{\"label\":\"Nb\",\"choices\":[\"2\",\"3\",\"4\",\"5\"]},"))
        << two;
    EXPECT_NE(two.find("{\"label\":\"A2-B2\",\"inputmode\":\"numeric\"}]"), std::string::npos);

    EXPECT_EQ(LabelsOf(FormFieldsOf("max\n3\n2\n", false)),
              "Maksimum Na Nb A1 A2 A3 B1 B2 A1-B1 A1-B2 A2-B1 A2-B2 A3-B1 A3-B2 ");
    // A count that is none: the fields of the least.
    EXPECT_EQ(FormFieldsOf("\n7\nx\n", false), two);
    // Where a cost may be M, the costs are typed with letters, the rest with
    // digits.
    const std::string withM = FormFieldsOf("\n2\n2\n", true);
    EXPECT_NE(withM.find("{\"label\":\"B2\",\"inputmode\":\"numeric\"}"), std::string::npos);
    EXPECT_NE(withM.find("{\"label\":\"A1-B1\",\"inputmode\":\"text\"}"), std::string::npos);
}

TEST(ProblemForm, AProblemsValuesReadBackAreTheProblem) {
    struct Case {
        std::string values;
        bool maximise;
    };
    const Case cases[] = {
        {"\n2\n3\n30\n45\n10\n20\n15\n4\n2\n7\n3\n6\n1\n", false},
        {"max\n2\n2\n5\n5\n5\n5\n9\n2\n3\n4\n", true},
        // A blocked route's cost is the word M, as in a file.
        {"\n2\n2\n5\n5\n5\n5\nM\n2\n3\n4\n", false},
    };
    for (const Case& c : cases) {
        const FormRead read = ReadProblemForm(c.values);
        ASSERT_TRUE(read.ok) << read.fault;
        EXPECT_EQ(read.text.problem.Na, 2);
        EXPECT_EQ(read.text.problem.Maximise, c.maximise);
        EXPECT_EQ(FormValuesOf(read.text.problem), c.values);
    }
}

TEST(ProblemForm, AFaultIsNamedByItsField) {
    struct Case {
        std::string values;
        std::string fault;
    };
    const Case cases[] = {
        {"\n2\n3\n30\n45\n10\n20\n15\n4\n2\n7\n3\n12345\n1\n",
         "A2-B2: expected a cost of 0 to 9999 or M"},
        {"\n2\n3\n30\n\n10\n20\n15\n4\n2\n7\n3\n6\n1\n", "A2: expected a supply of 0 to 999999"},
        {"\n2\n3\n30\n45\n10\n2 0\n15\n4\n2\n7\n3\n6\n1\n", "B2: expected a demand of 0 to 999999"},
        {"\n2\n3\n30\n45\n10\n20\n15\n4\n2#\n7\n3\n6\n1\n",
         "A1-B2: expected a cost of 0 to 9999 or M"},
        {"max\n2\n3\n30\n45\n10\n20\n15\n4\n2\n7\n3\n6\n",
         "A2-B3: expected a cost of 0 to 9999 or M"},
        {"\n6\n3\n", "Na: expected a number of suppliers of 2 to 5"},
        {"\n2\n", "Nb: expected a number of consumers of 2 to 5"},
        {"\n2\n2\n1\n1\n1\n1\n00001\n1\n1\n1\n", "A1-B1: expected a cost of at most 4 digits"},
    };
    for (const Case& c : cases) {
        const FormRead read = ReadProblemForm(c.values);
        EXPECT_FALSE(read.ok) << c.values;
        EXPECT_EQ(read.fault, c.fault) << c.values;
    }
}

} // namespace
