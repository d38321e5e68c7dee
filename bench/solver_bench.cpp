// The program's solver against LEMON, GLPK and the project's two floors, on
// the six problem sets, in one process: every solver's optimum is checked
// against the program's first, then all are timed in interleaved
// repetitions and their instructions counted by callgrind. Ends with one
// summary line per set:
//
//   ratio SET lemon=R floor=Q free-floor=P instructions-lemon=R2 instructions-floor=Q2
//
// each figure the other solver's time (or instructions) over the program's,
// so above 1 the program is faster; lemon is the LEMON solver with the
// least median time on that set, floor the same-tables floor. Then, per set,
// the same-tables floor's own instructions per problem:
//
//   floor-instructions SET N
//
//   solver_bench [--repetitions N] [--no-instructions]

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "free_floor.h"
#include "main_flow.h"
#include "measurements.h"
#include "median.h"
#include "program_solver.h"
#include "same_tables_floor.h"
#include "script_keys.h"

namespace {

class ProgramSolver : public TimedSolver {
  public:
    std::string Family() const override { return "program"; }
    std::string Name() const override { return "the program (OptimisePlan)"; }
    // Each solve starts from a copy of the problem as the entry leaves it,
    // since the program solves in place.
    void SolveAll(const ProblemSet& set, std::int64_t* optimum) override {
        for (const Problem& entered : set.entered) {
            Problem p = entered;
            SolveWithProgram(p);
            *optimum++ = p.F;
        }
    }
};

// One of the project's floors.
class FloorSolver : public TimedSolver {
  public:
    using Solve = FloorOutcome (*)(const Problem&);
    FloorSolver(const char* family, const char* name, Solve solve)
        : family_(family), name_(name), solve_(solve) {}
    std::string Family() const override { return family_; }
    std::string Name() const override { return name_; }
    void SolveAll(const ProblemSet& set, std::int64_t* optimum) override {
        for (const Problem& entered : set.entered) {
            *optimum++ = solve_(entered).F;
        }
    }

  private:
    std::string family_;
    std::string name_;
    Solve solve_;
};

// The floor's last table: its plan and potentials, 0-based.
struct LastFloorTable {
    static constexpr bool wanted = true;
    int rows = 0;
    int cols = 0;
    std::array<std::array<std::int32_t, MaxN>, MaxN> plan{};
    std::array<std::int32_t, MaxN> alfa{};
    std::array<std::int32_t, MaxN> betta{};

    template <int M, int N> void Table(const floor_table::Table<M, N>& t, std::uint32_t) {
        rows = M;
        cols = N;
        plan = floor_table::PlanOf(t);
        for (int i = 0; i < M; ++i) {
            alfa[i] = t.Alfa(i);
        }
        for (int j = 0; j < N; ++j) {
            betta[j] = t.Betta(j);
        }
    }
    void Entering(floor_table::Cell, std::int32_t) {}
    void Steps(const floor_table::PivotSteps&) {}
};

Solvers AllSolvers() {
    Solvers solvers;
    solvers.push_back(std::make_unique<ProgramSolver>()); // first: the others' reference
    solvers.push_back(std::make_unique<FloorSolver>("floor", "same-tables floor", SameTablesFloor));
    solvers.push_back(std::make_unique<FloorSolver>("free-floor", "free floor", FreeFloor));
    for (Solvers (*more)() : {LemonSolvers, GlpkSolvers}) {
        for (auto& s : more()) {
            solvers.push_back(std::move(s));
        }
    }
    return solvers;
}

Problem WholeRun(const std::string& entryKeys) {
    const std::string text = entryKeys + std::string(4096, ' ');
    const std::vector<std::uint8_t> keys(text.begin(), text.end());
    ScriptKeys script(keys);
    Console con(script);
    Problem p;
    RunProgram(p, con);
    return p;
}

// Before any figure: the timed program solver ends where a whole run of the
// program on the same keys ends; the same-tables floor on the same plan,
// potentials and table count; every solver on the program's optimum.
bool Agree(const std::vector<ProblemSet>& sets, Solvers& solvers,
           std::vector<double>& tablesPerProblem) {
    int faults = 0;
    const auto fault = [&faults](const std::string& text) {
        if (++faults <= 20) {
            std::fprintf(stderr, "DISAGREE: %s\n", text.c_str());
        }
    };
    for (const ProblemSet& set : sets) {
        std::vector<std::int64_t> program(set.entered.size());
        solvers[0]->SolveAll(set, program.data());
        std::uint64_t tables = 0;
        for (std::size_t k = 0; k < set.entered.size(); ++k) {
            const std::string where = set.name + " problem " + std::to_string(k);
            Problem p = set.entered[k];
            SolveWithProgram(p);
            tables += p.TableNo;
            const Problem whole = WholeRun(set.keys[k]);
            if (whole.F != p.F || whole.TableNo != p.TableNo || whole.X != p.X) {
                fault(where + ": the program's solver ends on F = " + std::to_string(p.F) +
                      " after " + std::to_string(p.TableNo) + " tables, a whole run on F = " +
                      std::to_string(whole.F) + " after " + std::to_string(whole.TableNo));
            }
            LastFloorTable last;
            const FloorOutcome floor = RunFloor(set.entered[k], last);
            bool same = floor.tables == p.TableNo && last.rows == p.Na && last.cols == p.Nb &&
                        floor.F == p.F;
            for (int i = 0; same && i < last.rows; ++i) {
                same = last.alfa[i] == p.alfa[i + 1];
                for (int j = 0; same && j < last.cols; ++j) {
                    same = last.plan[i][j] == p.X[i + 1][j + 1] && last.betta[j] == p.betta[j + 1];
                }
            }
            if (!same) {
                fault(where + ": the same-tables floor ends after " + std::to_string(floor.tables) +
                      " tables, not on the program's last table " + std::to_string(p.TableNo));
            }
        }
        tablesPerProblem.push_back(static_cast<double>(tables) /
                                   static_cast<double>(set.entered.size()));
        std::vector<std::int64_t> theirs(set.entered.size());
        for (std::size_t n = 1; n < solvers.size(); ++n) {
            solvers[n]->SolveAll(set, theirs.data());
            for (std::size_t k = 0; k < set.entered.size(); ++k) {
                if (theirs[k] != program[k]) {
                    fault(set.name + " problem " + std::to_string(k) + ": " + solvers[n]->Family() +
                          " " + solvers[n]->Name() + " finds " + std::to_string(theirs[k]) +
                          ", the program " + std::to_string(program[k]));
                }
            }
        }
    }
    if (faults > 0) {
        std::fprintf(stderr, "DISAGREE: %d disagreements; no figures\n", faults);
    }
    return faults == 0;
}

struct Figures {
    std::vector<double> minimum; // seconds per problem, per solver
    std::vector<double> median;
    std::vector<double> ratio; // median over repetitions of its time / the program's
};

Figures FiguresOf(const std::vector<std::vector<double>>& seconds) {
    Figures f;
    const std::size_t repetitions = seconds[0].size();
    for (const auto& times : seconds) {
        f.minimum.push_back(*std::min_element(times.begin(), times.end()));
        f.median.push_back(Median(times));
        std::vector<double> ratios;
        for (std::size_t r = 0; r < repetitions; ++r) {
            ratios.push_back(times[r] / seconds[0][r]);
        }
        f.ratio.push_back(Median(ratios));
    }
    return f;
}

// The solver of the family with the least median time.
std::size_t BestOf(const Solvers& solvers, const Figures& f, const std::string& family) {
    std::size_t best = solvers.size();
    for (std::size_t n = 0; n < solvers.size(); ++n) {
        if (solvers[n]->Family() == family &&
            (best == solvers.size() || f.median[n] < f.median[best])) {
            best = n;
        }
    }
    return best;
}

std::string Grouped(double value) {
    std::string digits = std::to_string(static_cast<long long>(value + 0.5));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

void PinToOneProcessor() {
    const int cpu = sched_getcpu();
    if (cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
}

// The cost growth: the problems of each set of one size, grouped by the
// number of tables the program takes, each group timed with the program, the
// same-tables floor and the set's best LEMON solver in interleaved
// repetitions. One line per group of at least 20 problems:
//
//   growth SIZE TABLES PROBLEMS program=US floor=US lemon=US
//
// each the median time per problem in microseconds.
void PrintGrowth(const std::vector<ProblemSet>& sets, Solvers& solvers,
                 const std::vector<std::size_t>& bestLemon, std::size_t floor, int repetitions) {
    constexpr std::size_t MostTables = 6; // and more, in the last group
    constexpr std::size_t LeastGroup = 20;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const ProblemSet& set = sets[s];
        const bool oneSize = set.name.size() == 3 && set.name[1] == 'x' &&
                             set.entered.front().Na == set.name[0] - '0' &&
                             set.entered.front().Nb == set.name[2] - '0';
        if (!oneSize) {
            continue;
        }
        std::vector<ProblemSet> groups(MostTables + 1);
        for (std::size_t k = 0; k < set.entered.size(); ++k) {
            Problem p = set.entered[k];
            SolveWithProgram(p);
            ProblemSet& group = groups[std::min<std::size_t>(p.TableNo, MostTables)];
            group.entered.push_back(set.entered[k]);
            group.balanced.push_back(set.balanced[k]);
            group.keys.push_back(set.keys[k]);
        }
        TimedSolver* timed[] = {solvers[0].get(), solvers[floor].get(),
                                solvers[bestLemon[s]].get()};
        for (std::size_t tables = 1; tables <= MostTables; ++tables) {
            const ProblemSet& group = groups[tables];
            if (group.entered.size() < LeastGroup) {
                continue;
            }
            std::vector<std::int64_t> optimum(group.entered.size());
            std::vector<std::vector<double>> seconds(3);
            for (TimedSolver* solver : timed) {
                solver->SolveAll(group, optimum.data()); // not timed: caches
            }
            for (int r = 0; r < repetitions; ++r) {
                for (std::size_t k = 0; k < 3; ++k) {
                    TimedSolver* solver = timed[(static_cast<std::size_t>(r) + k) % 3];
                    const auto start = std::chrono::steady_clock::now();
                    solver->SolveAll(group, optimum.data());
                    const auto end = std::chrono::steady_clock::now();
                    seconds[(static_cast<std::size_t>(r) + k) % 3].push_back(
                        std::chrono::duration<double>(end - start).count() /
                        static_cast<double>(group.entered.size()));
                }
            }
            std::printf("growth %s %s%zu %zu program=%.3f floor=%.3f lemon=%.3f\n",
                        set.name.c_str(), tables == MostTables ? ">=" : "", tables,
                        group.entered.size(), Median(seconds[0]) * 1e6, Median(seconds[1]) * 1e6,
                        Median(seconds[2]) * 1e6);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    int repetitions = 21;
    bool instructions = true;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], CountInstructionsOption) == 0 && a + 1 < argc) {
            const auto sets = UserProblemSets();
            Solvers solvers = AllSolvers();
            return CountedPasses(sets[static_cast<std::size_t>(std::atoi(argv[a + 1]))], solvers);
        }
        if (std::strcmp(argv[a], "--repetitions") == 0 && a + 1 < argc) {
            repetitions = std::max(1, std::atoi(argv[++a]));
        } else if (std::strcmp(argv[a], "--no-instructions") == 0) {
            instructions = false;
        } else {
            std::fprintf(stderr, "usage: solver_bench [--repetitions N] [--no-instructions]\n");
            return 2;
        }
    }
    const std::vector<ProblemSet> sets = UserProblemSets();
    Solvers solvers = AllSolvers();
    std::vector<double> tables;
    if (!Agree(sets, solvers, tables)) {
        return 1;
    }
    std::printf("All %zu solvers agree on the optimum of every problem of the %zu sets; the "
                "program's solver ends where a whole run ends, and the same-tables floor on "
                "the program's last table.\n",
                solvers.size(), sets.size());

    Instructions ir;
    if (instructions) {
        char work[] = "/tmp/solver-bench-XXXXXX";
        if (mkdtemp(work) == nullptr) {
            std::fprintf(stderr, "solver_bench: no folder for callgrind\n");
            return 1;
        }
        ir = CountInstructions(sets, solvers, work);
        if (ir.empty()) {
            return 1;
        }
        std::string remove = std::string("rm -rf '") + work + "'";
        if (std::system(remove.c_str()) != 0) {
            std::fprintf(stderr, "solver_bench: %s left behind\n", work);
        }
    }

    PinToOneProcessor();
    const Timings seconds = TimeInterleaved(sets, solvers, repetitions);

    std::vector<std::string> summary;
    std::vector<std::string> floorLines;
    std::vector<std::size_t> bestLemon;
    std::size_t floorSolver = 0;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const Figures f = FiguresOf(seconds[s]);
        std::printf("\nset %s (%s): %zu problems, %.2f tables per problem in the program\n",
                    sets[s].name.c_str(), sets[s].description.c_str(), sets[s].entered.size(),
                    tables[s]);
        std::printf("  %-12s %-50s %9s %9s %10s %10s %10s\n", "", "solver", "min us", "median us",
                    "/program", "Ir", "/program");
        for (std::size_t n = 0; n < solvers.size(); ++n) {
            const double irOf = ir.empty() ? 0.0 : ir[s][n];
            const double irRatio = ir.empty() ? 0.0 : irOf / ir[s][0];
            std::printf("  %-12s %-50s %9.3f %9.3f %10.2f %10s %10.2f\n",
                        solvers[n]->Family().c_str(), solvers[n]->Name().c_str(),
                        f.minimum[n] * 1e6, f.median[n] * 1e6, f.ratio[n], Grouped(irOf).c_str(),
                        irRatio);
        }
        const std::size_t lemon = BestOf(solvers, f, "lemon");
        const std::size_t glpk = BestOf(solvers, f, "glpk");
        const std::size_t floor = BestOf(solvers, f, "floor");
        const std::size_t freeFloor = BestOf(solvers, f, "free-floor");
        bestLemon.push_back(lemon);
        floorSolver = floor;
        std::printf("  best LEMON: %s, %.2fx the program's time; best GLPK: %s, %.2fx\n",
                    solvers[lemon]->Name().c_str(), f.ratio[lemon], solvers[glpk]->Name().c_str(),
                    f.ratio[glpk]);
        const auto irRatio = [&](std::size_t n) { return ir.empty() ? 0.0 : ir[s][n] / ir[s][0]; };
        char line[256];
        std::snprintf(line, sizeof line,
                      "ratio %s lemon=%.2f floor=%.2f free-floor=%.2f instructions-lemon=%.2f "
                      "instructions-floor=%.2f",
                      sets[s].name.c_str(), f.ratio[lemon], f.ratio[floor], f.ratio[freeFloor],
                      irRatio(lemon), irRatio(floor));
        summary.emplace_back(line);
        if (!ir.empty()) {
            std::snprintf(line, sizeof line, "floor-instructions %s %.0f", sets[s].name.c_str(),
                          ir[s][floor]);
            floorLines.emplace_back(line);
        }
    }
    std::printf("\nEach figure: the solver's time (median over %d interleaved repetitions of "
                "its time over the program's in the same repetition) or instructions, over the "
                "program's; above 1 the program is faster.\n",
                repetitions);
    for (const std::string& line : summary) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : floorLines) {
        std::printf("%s\n", line.c_str());
    }
    std::printf("\nThe cost growth, by size and by the tables the program takes: the median time "
                "per problem in microseconds over %d interleaved repetitions of the program, the "
                "same-tables floor and the best LEMON solver of the set.\n",
                repetitions);
    PrintGrowth(sets, solvers, bestLemon, floorSolver, repetitions);
    return 0;
}
