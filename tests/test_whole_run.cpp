#include <gtest/gtest.h>

#include "support/run.h"

namespace {

TEST(WholeRun, ThreeByThreeExample) {
    const std::string keys =
        ProblemKeys({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}) + "xxxxxx" + "q";
    const RunRecord run = RunWithKeys(keys);
    EXPECT_EQ(run.status, 0);
    std::printf("%zu waits\n", run.waits.size());
    for (std::size_t k = run.waits.size() > 8 ? run.waits.size() - 8 : 0; k < run.waits.size();
         ++k) {
        std::printf("---- wait %zu\n%s", k, ScreenText(run.waits[k]).c_str());
    }
}

} // namespace
