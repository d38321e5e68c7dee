// A view of the method, compiled once as it should be and once with each
// fault the view contract must refuse: tests/CMakeLists.txt compiles it with
// one of the macros below and expects the compiler to name MethodView.
//
//   (none)              every call stated: compiles
//   LACKS_A_CALL        Shifted left out
//   MISSPELT_CALL       Shifted written Shifed
//   INHERITED_CALL      Shifted only inherited from NullView
//   OTHER_SIGNATURE     EstimateFound with a 64-bit estimate

#include <cstdint>

#include "method_loop.h"

namespace {

#if defined(INHERITED_CALL)
struct Base : NullView {};
#else
struct Base {};
#endif

struct CountingView : Base {
    static constexpr bool TellsSteps = true;

    int calls = 0;

    void BalanceChecked(const Problem&, FictitiousParty) { ++calls; }
    void FictitiousPartyAdded(Problem&, FictitiousParty) { ++calls; }
    void PenaltiesFound(const Problem&, const Penalties&) { ++calls; }
    void Allocated(const Problem&, const Allocation&) { ++calls; }
    void FirstPlanBuilt(const Problem&) { ++calls; }
    void TableStarts(const Problem&) { ++calls; }
    void BasicZeroAdded(const Problem&, int, int) { ++calls; }
    void ObjectiveFound(const Problem&) { ++calls; }
    void PotentialFound(const Problem&, const PotentialStep&) { ++calls; }
    bool TableDone(const Problem&) { return ++calls < 100; }
#if defined(OTHER_SIGNATURE)
    void EstimateFound(const Problem&, int, int, std::int64_t) {
        ++calls;
    }
#else
    void EstimateFound(const Problem&, int, int, std::int32_t) {
        ++calls;
    }
#endif
    void OptimalFound(const Problem&) {
        ++calls;
    }
    void EnteringChosen(const Problem&, const Entering&) {
        ++calls;
    }
    void CycleFound(const Problem&, const Cycle&) {
        ++calls;
    }
    void LeavingChosen(const Problem&, const Leaving&) {
        ++calls;
    }
#if defined(MISSPELT_CALL)
    void Shifed(const Problem&) {
        ++calls;
    }
#elif !defined(LACKS_A_CALL) && !defined(INHERITED_CALL)
    void Shifted(const Problem&) {
        ++calls;
    }
#endif
    CellPlace ChooseCell(const Problem&, const EqualCells& cells) {
        ++calls;
        return cells.own;
    }
};

} // namespace

int main() {
    Problem p;
    CountingView view;
    RunMethod(p, view);
    return view.calls > 0 ? 0 : 1;
}
