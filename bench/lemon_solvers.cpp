// LEMON 1.3.1's headers do not compile as C++20: this unit is C++17.
//
// Each solver keeps one bipartite digraph and one algorithm object per
// problem shape (rows x cols of the balanced problem), built before timing;
// a solve passes that problem's costs and supplies through maps that read
// the problem itself, runs, and takes the total cost in 64 bits. Flows and
// costs are 32-bit, as the problem's values are.

#include <lemon/capacity_scaling.h>
#include <lemon/cost_scaling.h>
#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "timed_solver.h"

namespace {

using Graph = lemon::SmartDigraph;

// The digraph of one shape: a node per supplier, then per consumer, an arc
// per cell, numbered along the rows.
struct Network {
    Graph graph;
    int rows = 0;
    std::vector<int> arcRow;
    std::vector<int> arcCol;

    Network(int r, int c) : rows(r) {
        for (int k = 0; k < r + c; ++k) {
            graph.addNode();
        }
        for (int i = 0; i < r; ++i) {
            for (int j = 0; j < c; ++j) {
                graph.addArc(graph.nodeFromId(i), graph.nodeFromId(r + j));
                arcRow.push_back(i);
                arcCol.push_back(j);
            }
        }
    }
};

// The maps that hand a problem to LEMON without copying it first.
struct CostOf {
    using Key = Graph::Arc;
    using Value = int;
    const Network* network;
    const Balanced* problem;
    Value operator[](const Key& a) const {
        const int id = Graph::id(a);
        return problem
            ->cost[static_cast<std::size_t>(network->arcRow[static_cast<std::size_t>(id)])]
                  [static_cast<std::size_t>(network->arcCol[static_cast<std::size_t>(id)])];
    }
};

struct SupplyOf {
    using Key = Graph::Node;
    using Value = int;
    const Network* network;
    const Balanced* problem;
    Value operator[](const Key& n) const {
        const int id = Graph::id(n);
        return id < network->rows ? problem->supply[static_cast<std::size_t>(id)]
                                  : -problem->demand[static_cast<std::size_t>(id - network->rows)];
    }
};

// One network and one algorithm object per shape.
template <typename Algorithm> class PerShape {
  public:
    template <typename Make> explicit PerShape(Make make) {
        for (int r = 2; r <= MaxN; ++r) {
            for (int c = 2; c <= MaxN; ++c) {
                auto& s = shapes_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                s.network = std::make_unique<Network>(r, c);
                s.algorithm = make(s.network->graph);
            }
        }
    }
    Network& NetworkOf(const Balanced& b) {
        return *shapes_[static_cast<std::size_t>(b.rows)][static_cast<std::size_t>(b.cols)].network;
    }
    Algorithm& AlgorithmOf(const Balanced& b) {
        return *shapes_[static_cast<std::size_t>(b.rows)][static_cast<std::size_t>(b.cols)]
                    .algorithm;
    }

  private:
    struct Shape {
        std::unique_ptr<Network> network;
        std::unique_ptr<Algorithm> algorithm;
    };
    std::array<std::array<Shape, MaxN + 1>, MaxN + 1> shapes_;
};

using Simplex = lemon::NetworkSimplex<Graph, int, int>;

class LemonSimplex : public TimedSolver {
  public:
    LemonSimplex(Simplex::PivotRule rule, const char* ruleName, bool arcMixing)
        : rule_(rule),
          name_(std::string("NetworkSimplex ") + ruleName + (arcMixing ? "" : ", arcs in order")),
          shapes_([arcMixing](const Graph& g) { return std::make_unique<Simplex>(g, arcMixing); }) {
    }
    std::string Family() const override { return "lemon"; }
    std::string Name() const override { return name_; }
    void SolveAll(const ProblemSet& set, std::int64_t* optimum) override {
        for (const Balanced& b : set.balanced) {
            const Network& network = shapes_.NetworkOf(b);
            Simplex& simplex = shapes_.AlgorithmOf(b);
            simplex.costMap(CostOf{&network, &b}).supplyMap(SupplyOf{&network, &b});
            *optimum++ =
                simplex.run(rule_) == Simplex::OPTIMAL ? simplex.totalCost<long long>() : -1;
        }
    }

  private:
    Simplex::PivotRule rule_;
    std::string name_;
    PerShape<Simplex> shapes_;
};

using Scaling = lemon::CostScaling<Graph, int, int>;

// Reused, it answers INFEASIBLE unless its parameters are reset first. Its
// price refinement can write past the end of its buckets (a node's rank is
// a sum of steps that are each checked, but not the sum), which crashed it
// with the default factor (16) on ordinary small problems and, with PUSH
// and factor 4, gave a wrong optimum on one of the degenerate set; AUGMENT
// and PARTIAL_AUGMENT with factor 4 crashed on the sets of one size (2 x 2
// to 4 x 5). Each method runs with a factor at which it made no invalid
// access on any problem of the sets under valgrind's memcheck.
class LemonCostScaling : public TimedSolver {
  public:
    LemonCostScaling(Scaling::Method method, const char* methodName, int factor)
        : method_(method), factor_(factor),
          name_(std::string("CostScaling ") + methodName + ", factor " + std::to_string(factor)),
          shapes_([](const Graph& g) { return std::make_unique<Scaling>(g); }) {}
    std::string Family() const override { return "lemon"; }
    std::string Name() const override { return name_; }
    void SolveAll(const ProblemSet& set, std::int64_t* optimum) override {
        for (const Balanced& b : set.balanced) {
            const Network& network = shapes_.NetworkOf(b);
            Scaling& scaling = shapes_.AlgorithmOf(b);
            scaling.resetParams();
            scaling.costMap(CostOf{&network, &b}).supplyMap(SupplyOf{&network, &b});
            *optimum++ = scaling.run(method_, factor_) == Scaling::OPTIMAL
                             ? scaling.totalCost<long long>()
                             : -1;
        }
    }

  private:
    Scaling::Method method_;
    int factor_;
    std::string name_;
    PerShape<Scaling> shapes_;
};

using Capacity = lemon::CapacityScaling<Graph, int, int>;

class LemonCapacityScaling : public TimedSolver {
  public:
    explicit LemonCapacityScaling(int factor)
        : factor_(factor), name_(factor > 1 ? "CapacityScaling, factor " + std::to_string(factor)
                                            : std::string("CapacityScaling, no scaling")),
          shapes_([](const Graph& g) { return std::make_unique<Capacity>(g); }) {}
    std::string Family() const override { return "lemon"; }
    std::string Name() const override { return name_; }
    void SolveAll(const ProblemSet& set, std::int64_t* optimum) override {
        for (const Balanced& b : set.balanced) {
            const Network& network = shapes_.NetworkOf(b);
            Capacity& capacity = shapes_.AlgorithmOf(b);
            capacity.costMap(CostOf{&network, &b}).supplyMap(SupplyOf{&network, &b});
            *optimum++ =
                capacity.run(factor_) == Capacity::OPTIMAL ? capacity.totalCost<long long>() : -1;
        }
    }

  private:
    int factor_;
    std::string name_;
    PerShape<Capacity> shapes_;
};

} // namespace

Solvers LemonSolvers() {
    Solvers solvers;
    const std::pair<Simplex::PivotRule, const char*> rules[] = {
        {Simplex::FIRST_ELIGIBLE, "FIRST_ELIGIBLE"}, {Simplex::BEST_ELIGIBLE, "BEST_ELIGIBLE"},
        {Simplex::BLOCK_SEARCH, "BLOCK_SEARCH"},     {Simplex::CANDIDATE_LIST, "CANDIDATE_LIST"},
        {Simplex::ALTERING_LIST, "ALTERING_LIST"},
    };
    for (const bool arcMixing : {true, false}) {
        for (const auto& [rule, name] : rules) {
            solvers.push_back(std::make_unique<LemonSimplex>(rule, name, arcMixing));
        }
    }
    solvers.push_back(std::make_unique<LemonCostScaling>(Scaling::PUSH, "PUSH", 2));
    solvers.push_back(std::make_unique<LemonCostScaling>(Scaling::AUGMENT, "AUGMENT", 2));
    solvers.push_back(
        std::make_unique<LemonCostScaling>(Scaling::PARTIAL_AUGMENT, "PARTIAL_AUGMENT", 2));
    solvers.push_back(std::make_unique<LemonCapacityScaling>(4));
    solvers.push_back(std::make_unique<LemonCapacityScaling>(1));
    return solvers;
}
