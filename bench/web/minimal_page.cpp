// The floor for the page's opening: a program of the same compiler and flags
// as the page's (WebAssembly in base64 inside one file, Asyncify for the key
// wait) that draws the first prompt, echoes each key and waits for the next.

#include <emscripten.h>

#include <cstdio>

namespace {

EM_JS(void, ShowLine, (const char* text), { Module.page.show(UTF8ToString(text)); });

// Returns the key's first character once a key has come: the program sleeps
// until then and the page goes on with its events.
EM_ASYNC_JS(int, WaitForKey, (), { return await Module.page.keyArrives(); });

constexpr const char* Prompt = "Tasimaldaushi sanin engiz (2<=Na<=5)";

} // namespace

int main() {
    ShowLine(Prompt);
    for (;;) {
        const int key = WaitForKey();
        char line[64];
        std::snprintf(line, sizeof line, "%s   %c", Prompt, key > ' ' && key < 127 ? key : ' ');
        ShowLine(line);
    }
}
