// The program in a web page: the page's script starts it, hands it the keys
// pressed and is handed the changed cells of the screen at every key wait.
#include <emscripten.h>

#include <cstdint>

#include "changed_cells.h"
#include "key_queue.h"
#include "key_source.h"
#include "page_flow.h"
#include "page_keys.h"

namespace {

// The page's script (page.js) draws the cells and the cursor, and counts
// the wait.
EM_JS(void, ShowOnPage, (const CellChange* changes, int count, int cursorX, int cursorY), {
    Module.page.show(HEAPU32.subarray(changes >> 2, (changes >> 2) + 3 * count), cursorX, cursorY);
});

// Returns once a key has come: the program sleeps (Asyncify) and the page
// goes on with its events in the meantime.
EM_ASYNC_JS(void, WaitForPageKey, (), { await Module.page.keyArrives(); });

// The keys of the page: at each wait the page is shown the screen, then the
// oldest key pressed is read, or the first to come.
class PageKeys : public KeySource {
  public:
    bool Put(const PageKey& key) { return queue_.Put(key); }

    std::uint8_t NextKey(const ScreenModel& screen) override {
        const auto changes = cells_.Since(screen);
        ShowOnPage(changes.data(), static_cast<int>(changes.size()), screen.CursorColumn(),
                   screen.CursorRow());
        while (queue_.Empty()) {
            WaitForPageKey();
        }
        return queue_.Take();
    }

  private:
    KeyQueue queue_;
    ChangedCells cells_;
};

PageKeys keys;

// Where the page writes the name of a key, as UTF-8 ended by a 0: the key
// is handed over while the program sleeps, when nothing may be taken from
// its stack.
char keyName[64];

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* transport_key_name() {
    return keyName;
}

// A key pressed on the page, its name (KeyboardEvent.key) in keyName, with
// the modifiers held (page_keys.h): whether the program takes it, so that
// the browser does nothing else with it. A key pressed while the program is
// busy waits for its turn.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_key(unsigned modifiers) {
    const PageKey key = KeyOfPage(keyName, modifiers);
    if (key.count == 0) {
        return 0;
    }
    // A key that finds the buffer full is lost, as on a keyboard, but it
    // was still meant for the program.
    keys.Put(key);
    return 1;
}

int main() {
    Console con(keys);
    RunPageRuns(con, PageOptions{});
}
