#include "app/main_flow.h"

// Placeholder until the terminal layer lands: runs on a closed keyboard.
namespace {
class NoKeys : public KeySource {
  public:
    std::uint8_t NextKey(const ScreenModel&) override { throw InputEnded{InputEndedStatus}; }
};
} // namespace

int main() {
    NoKeys keys;
    Console con(keys);
    Problem p;
    try {
        RunProgram(p, con);
    } catch (const InputEnded& ended) {
        return ended.status;
    }
    return 0;
}
