#pragma once

#include <cstdint>

#include "screen_model.h"

// The pauses of the program's run, by what the screen shows at each. A view
// that wants the run's steps rather than its keys (the worked solution)
// listens for them; a terminal still presents the screen at every key wait.
enum class Pause : std::uint8_t {
    Potentials, // a table: its plan, objective line and potentials
    Shift,      // the same table with its estimates, entering cell and cycle,
                // the plan still the one before the shift
    End,        // the final screen: "Sheshim tiimdi", the estimates blanked
};

// Told of each pause as it comes, before the key that ends it is awaited.
class PauseListener {
  public:
    virtual void Paused(Pause pause, const ScreenModel& screen) = 0;

  protected:
    ~PauseListener() = default;
};
