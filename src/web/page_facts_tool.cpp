// Writes the facts of page_facts.h for the page when it is built: "js" the
// script that page.js reads them from, "pad" the key pad's buttons.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "page_facts.h"

namespace {

void Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void WriteScript() {
    std::printf("// Written from page_facts.h when the page is built.\n"
                "const PageFacts = Object.freeze({\n"
                "    columns: %d,\n"
                "    rows: %d,\n"
                "    modifiers: Object.freeze({ shift: %u, control: %u, alt: %u, meta: %u, "
                "altGraph: %u }),\n"
                "    browsersOwn: %u,\n"
                "    keyNameRoom: %zu,\n",
                ScreenWidth, ScreenHeight, modifier::Shift, modifier::Control, modifier::Alt,
                modifier::Meta, modifier::AltGraph, modifier::BrowsersOwn, KeyNameRoom);
    Print("    problemName: '");
    Print(ProblemDownloadName);
    Print("',\n    solutionSuffix: '");
    Print(SolutionDownloadSuffix);
    Print("',\n});\n");
}

void WriteKeyPad() {
    for (const PadKey& key : KeyPad) {
        Print("<button type=\"button\" data-key=\"");
        Print(key.name);
        Print("\"");
        if (key.wide) {
            Print(" class=\"wide\"");
        }
        if (key.blockedRoutes) {
            Print(" class=\"blocked-route-key\" hidden");
        }
        if (!key.title.empty()) {
            Print(" title=\"");
            Print(key.title);
            Print("\"");
            // A sign is read out by its name; a word is read as it stands.
            if (key.face != key.title) {
                Print(" aria-label=\"");
                Print(key.title);
                Print("\"");
            }
        }
        Print(">");
        Print(key.face);
        Print("</button>\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "js") == 0) {
        WriteScript();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "pad") == 0) {
        WriteKeyPad();
        return 0;
    }
    std::fprintf(stderr, "usage: page_facts_tool js|pad\n");
    return 2;
}
