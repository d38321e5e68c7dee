#pragma once

#include <cstdint>

#include "method_view.h"

// Two views of one run of the method: each call that tells goes to first,
// then to second (every call of the contract's list, method_view.h). A view that waits for a key
// within a call (the screen's) goes second, so that the other already knows the step the wait
// shows.
template <MethodView First, MethodView Second> class PairedView {
  public:
    static constexpr bool TellsSteps = First::TellsSteps || Second::TellsSteps;

    PairedView(First& first, Second& second) : first_(first), second_(second) {}

#define PAIRED_VIEW_TOLD(Name, Parameters, Arguments)                                              \
    void Name Parameters {                                                                         \
        first_.Name Arguments;                                                                     \
        second_.Name Arguments;                                                                    \
    }
#define PAIRED_VIEW_ASKED(Result, Name, Parameters, Arguments)
    METHOD_VIEW_CALLS(PAIRED_VIEW_TOLD, PAIRED_VIEW_ASKED)
#undef PAIRED_VIEW_TOLD
#undef PAIRED_VIEW_ASKED

    // Both are told; the run goes on only if both say so.
    bool TableDone(const Problem& p) {
        const bool first = first_.TableDone(p);
        const bool second = second_.TableDone(p);
        return first && second;
    }
    // The first view chooses; the second hears the cell chosen from the
    // call that follows.
    CellPlace ChooseCell(const Problem& p, const EqualCells& cells) {
        return first_.ChooseCell(p, cells);
    }

  private:
    First& first_;
    Second& second_;
};
