// Whole runs must not touch the heap: the program keeps one problem state and
// one screen model for its whole life, so every allocation between the first
// prompt and the final key is a fault. This file replaces the global
// allocation functions of its own test program with counting ones.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "practice_flow.h"
#include "problem_file.h"
#include "saved_problem.h"
#include "support/first_plan_rules.h"
#include "support/plain_method.h"
#include "support/practice_script.h"
#include "support/problem_fixture.h"
#include "support/run.h"
#include "support/temp_folder.h"
#include "typed_ahead.h"
#include "worked_solution.h"

extern "C" {
// glibc's own entry points, so the counting versions below can forward to
// them without calling themselves.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<std::size_t> allocatedBytes{0};

void Note(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        allocatedBytes.fetch_add(size, std::memory_order_relaxed);
    }
}

void* Allocate(std::size_t size) {
    Note(size);
    if (void* block = __libc_malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Note(size);
    if (void* block = __libc_memalign(static_cast<std::size_t>(alignment), size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

// The C allocator too: a library call inside a run could reach it without
// going through operator new.
extern "C" void* malloc(std::size_t size) noexcept {
    Note(size);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    Note(count * size);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
    Note(size);
    return __libc_realloc(block, size);
}

extern "C" void free(void* block) noexcept {
    __libc_free(block);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Note(size);
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Note(size);
    return __libc_malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* block) noexcept {
    __libc_free(block);
}
void operator delete[](void* block) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    __libc_free(block);
}

namespace {

struct CountedRun {
    long allocations = 0;
    bool endedNormally = false;
    std::size_t keysLeft = 0;
    Problem problem;
};

// One whole run from the first prompt to the final key, with every
// allocation counted. The script holds more keys than the run takes, so it
// ends at the final key and not through InputEnded, whose exception would be
// an allocation of its own.
CountedRun CountRun(const std::string& problemKeys, FirstPlanRule firstPlan,
                    Flow flow = RunProgram) {
    const std::vector<std::uint8_t> keys = Keys(problemKeys + std::string(300, ' '));
    CountedRun result;
    ScriptKeys script(keys);
    Console con(script);
    allocations = 0;
    counting = true;
    try {
        flow(result.problem, con, nullptr, firstPlan);
        result.endedNormally = true;
    } catch (const InputEnded&) {
    }
    counting = false;
    result.allocations = allocations;
    result.keysLeft = keys.size() - script.Used();
    return result;
}

struct RunCase {
    const char* name;
    std::string keys;
    // The size after balancing and the objective of the final plan, so a run
    // that ended early does not pass for one that allocated nothing.
    int rows;
    int cols;
    std::int64_t objective;
};

const RunCase Runs[] = {
    {"closed three by three", "3\r3\r50\r20\r10\r20\r40\r20\r1\r1\r6\r5\r8\r8\r8\r2\r8\r", 3, 3,
     230},
    {"open with more demand, the counts asked again",
     "1\r3\r3\r3\r20\r30\r10\r25\r25\r25\r4\r8\r1\r2\r6\r9\r7\r3\r5\r", 4, 3, 130},
    {"open with more supply, an entry too long and corrected",
     "2\r2\r10\r25\r15\r155\b\r4\r6\r3\r9\r", 2, 3, 150},
    {"degenerate", "3\r3\r10\r20\r30\r10\r20\r30\r1\r9\r9\r9\r1\r9\r9\r9\r1\r", 3, 3, 60},
    {"open five by five balanced to six by five",
     "5\r5\r10\r20\r30\r40\r50\r35\r35\r35\r35\r35\r3\r5\r7\r2\r9\r4\r4\r4\r4\r4\r1\r2\r3\r4\r5\r9"
     "\r8\r7\r6\r5\r2\r6\r3\r1\r8\r",
     6, 5, 435},
};

TEST(NoAllocation, TheCountingHookSeesAllocations) {
    // Without this the test below would pass with a hook that never counts.
    allocations = 0;
    counting = true;
    auto* boxed = new std::vector<int>(100);
    void* raw = std::malloc(64);
    counting = false;
    std::free(raw);
    delete boxed;
    EXPECT_GE(allocations.load(), 3);
}

// Under every rule of the first plan: Vogel's penalties and every record
// of the steps live on the stack.
TEST(NoAllocation, WholeRunsAllocateNothing) {
    for (const FirstPlanRule rule : AllFirstPlanRules) {
        for (const RunCase& run : Runs) {
            const CountedRun counted = CountRun(run.keys, rule);
            const std::string name = std::string(run.name) + ", " + RuleName(rule);
            EXPECT_TRUE(counted.endedNormally) << name;
            EXPECT_GT(counted.keysLeft, 0u) << name << ": the run took every key";
            EXPECT_EQ(counted.allocations, 0) << name;
            EXPECT_EQ(counted.problem.Na, run.rows) << name;
            EXPECT_EQ(counted.problem.Nb, run.cols) << name;
            EXPECT_EQ(counted.problem.F, run.objective) << name;
        }
    }
}

TEST(NoAllocation, AProblemFromAFileSavedOnTheWayAllocatesNothing) {
    // Read and prepared before the run, as the program does.
    const std::string text = "3 3\n50 20 10\n20 40 20\n1 1 6\n5 8 8\n8 2 8\n";
    const TextRead read =
        ReadProblemText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    ASSERT_TRUE(read.ok);
    TempFolder folder;
    SavedProblem saved;
    ASSERT_TRUE(saved.Prepare(folder.Path("saved.txt").c_str()));
    const std::vector<std::uint8_t> after = Keys(std::string(300, ' '));
    ScriptKeys script(after);
    Console con(script);
    TypedAhead ahead(read.text.keys.Keys(), con);
    Problem p;
    allocations = 0;
    counting = true;
    try {
        RunProgram(p, con, &saved);
    } catch (const InputEnded&) {
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(p.F, 230);
    EXPECT_FALSE(saved.Failed()) << saved.Failure();
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"saved.txt"});
}

// Before the run, a problem file is read into a buffer that grows with it:
// a file of some hundred bytes takes a few KiB, not the 1 MiB that the
// largest file may have; a larger one, within a few times its size.
TEST(NoAllocation, AProblemFileIsReadIntoABufferThatGrowsWithIt) {
    const std::string problem = "3 3\n50 20 10\n20 40 20\n1 1 6\n5 8 8\n8 2 8\n";
    struct Case {
        const char* name;
        std::string text;
        std::size_t most; // bytes allocated while reading it
    };
    const Case cases[] = {
        {"the problem alone", problem, 16 * 1024},
        {"under 100 KiB of comment", "#" + std::string(100000, 'x') + "\n" + problem, 400 * 1024},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.Write("homework.txt", c.text);
        allocatedBytes = 0;
        counting = true;
        const FileRead read = ReadProblemFile(path.c_str());
        counting = false;
        EXPECT_TRUE(read.ok) << c.name << ": " << read.failure;
        EXPECT_LE(allocatedBytes.load(), c.most) << c.name;
        EXPECT_GT(allocatedBytes.load(), c.text.size()) << c.name << ": the hook saw the buffer";
    }
}

// The worked solution streams every table through one fixed buffer: however
// many tables, nothing is allocated.
TEST(NoAllocation, WorkedSolutionsAllocateNothing) {
    const Problem problems[] = {
        MakeProblem({50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}),
        MakeProblem(
            {10, 20, 30, 40, 50}, {35, 35, 35, 35, 35},
            {{3, 5, 7, 2, 9}, {4, 4, 4, 4, 4}, {1, 2, 3, 4, 5}, {9, 8, 7, 6, 5}, {2, 6, 3, 1, 8}}),
    };
    const int null = open("/dev/null", O_WRONLY);
    ASSERT_GE(null, 0);
    for (const Problem& p : problems) {
        for (const SolutionFormat format :
             {SolutionFormat::Text, SolutionFormat::Markdown, SolutionFormat::Html}) {
            allocations = 0;
            counting = true;
            const int status = WriteWorkedSolution(p, format, null);
            counting = false;
            EXPECT_EQ(status, 0);
            EXPECT_EQ(allocations, 0) << p.Na << " x " << p.Nb;
        }
    }
    close(null);
}

// A practice run with right and wrong answers at every kind of question, the
// values shown after three wrong tries and the score at the end.
TEST(NoAllocation, PracticeRunsAllocateNothing) {
    const TypedProblem t{{50, 20, 10}, {20, 40, 20}, {{1, 1, 6}, {5, 8, 8}, {8, 2, 8}}};
    PracticeScript script(AnswersOf(EnteredProblem(t)));
    script.Wrong(1, Step::Objective, 0, {Typed("1"), Typed("-2"), Typed("3")})
        .Wrong(1, Step::Potential, 1, {Typed("9")})
        .Wrong(1, Step::Estimate, 2, {Typed("1"), Typed("2"), Typed("3")})
        .Wrong(1, Step::Entering, 0, {Claimed(), Picked(1, 3), Picked(2, 2)})
        .Wrong(1, Step::Corner, 2, {Picked(3, 3), Picked(1, 3), Picked(2, 2)})
        .Wrong(1, Step::Theta, 0, {Typed("40"), Typed("30"), Typed("20")})
        .Wrong(3, Step::Entering, 0, {Picked(2, 1)})
        .AgainstTheCycle(2);
    const CountedRun counted =
        CountRun(t.Keys() + script.Keys(), FirstPlanRule::RowMinimum, RunPractice);
    EXPECT_TRUE(counted.endedNormally);
    EXPECT_GT(counted.keysLeft, 0u) << "the run took every key";
    EXPECT_EQ(counted.allocations, 0);
    EXPECT_EQ(counted.problem.F, 230);
}

} // namespace
