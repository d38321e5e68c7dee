// Feeds the input bytes as keys to the whole program on the screen model and
// aborts at the first key wait whose screen or problem state is wrong.

#include <cstdio>
#include <cstdlib>

#include "checked_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CheckedRun run = RunChecked(std::span<const std::uint8_t>(data, size));
    if (!run.failure.empty()) {
        std::fprintf(stderr, "key check failed at %s", run.failure.c_str());
        std::abort();
    }
    return 0;
}
