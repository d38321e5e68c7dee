// The screen model's screens at every key wait of the page's runs on given
// keys, for the browser tests to hold the page to: the same program run
// natively on the same keys, with ScriptKeys.
//
//   page_screens [KEY...] [--fill KEY] [--after KEY...]
//
// KEY is a key as the browser names it ("5", "Enter", "ArrowUp", " ").
// --fill KEY: after the keys given, that key as often as the run in progress
// needs to reach its end. --after: keys typed after that. Prints JSON: the
// keys in full, the number of the wait reached after each key, and every
// wait's rows, colours (a hex digit per cell) and cursor.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "key_source.h"
#include "main_flow.h"
#include "page_flow.h"
#include "page_keys.h"
#include "script_keys.h"
#include "utf8.h"

namespace {

struct Wait {
    std::string rows[ScreenHeight];
    std::string colours[ScreenHeight];
    int cursorX = 0;
    int cursorY = 0;
};

Wait WaitOf(const ScreenModel& screen) {
    Wait wait;
    for (int y = 1; y <= ScreenHeight; ++y) {
        for (int x = 1; x <= ScreenWidth; ++x) {
            const Cell& cell = screen.At(x, y);
            char bytes[4];
            wait.rows[y - 1].append(bytes, EncodeUtf8(cell.ch, bytes));
            wait.colours[y - 1] += "0123456789abcdef"[cell.colour & 15];
        }
    }
    wait.cursorX = screen.CursorColumn();
    wait.cursorY = screen.CursorRow();
    return wait;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The codes of the keys given and then of the fill key, for as long as the
// run asks; counts the fill keys taken (a key of two codes begun counts).
class FilledKeys : public KeySource {
  public:
    FilledKeys(const std::vector<std::uint8_t>& given, const PageKey& fill)
        : given_(given), fill_(fill) {}

    std::uint8_t NextKey(const ScreenModel&) override {
        if (next_ < given_.size()) {
            return given_[next_++];
        }
        if (inFill_ == 0) {
            if (++fills_ > 100000) {
                throw InputEnded{InputEndedStatus};
            }
        }
        const std::uint8_t code = fill_.codes[inFill_];
        inFill_ = (inFill_ + 1) % fill_.count;
        return code;
    }

    int Fills() const { return fills_; }

  private:
    const std::vector<std::uint8_t>& given_;
    PageKey fill_;
    std::size_t next_ = 0;
    std::size_t inFill_ = 0;
    int fills_ = 0;
};

bool KeyOf(const char* name, PageKey& key) {
    key = KeyOfPage(name, 0);
    if (key.count == 0) {
        std::fprintf(stderr, "page_screens: %s is no key of the program\n", name);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> given;
    std::vector<std::string> after;
    const char* fill = nullptr;
    bool inAfter = false;
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--fill") == 0 && a + 1 < argc) {
            fill = argv[++a];
        } else if (std::strcmp(argv[a], "--after") == 0) {
            inAfter = true;
        } else {
            (inAfter ? after : given).emplace_back(argv[a]);
        }
    }

    std::vector<std::string> names = given;
    if (fill != nullptr) {
        std::vector<std::uint8_t> codes;
        PageKey key;
        for (const std::string& name : given) {
            if (!KeyOf(name.c_str(), key)) {
                return 2;
            }
            codes.insert(codes.end(), key.codes.begin(), key.codes.begin() + key.count);
        }
        PageKey fillKey;
        if (!KeyOf(fill, fillKey)) {
            return 2;
        }
        FilledKeys keys(codes, fillKey);
        Console con(keys);
        Problem p;
        try {
            RunProgram(p, con);
        } catch (const InputEnded&) {
            std::fprintf(stderr, "page_screens: the run does not end on %s\n", fill);
            return 2;
        }
        names.insert(names.end(), static_cast<std::size_t>(keys.Fills()), fill);
    }
    names.insert(names.end(), after.begin(), after.end());

    std::vector<std::uint8_t> codes;
    std::vector<std::size_t> waitAfter;
    for (const std::string& name : names) {
        PageKey key;
        if (!KeyOf(name.c_str(), key)) {
            return 2;
        }
        codes.insert(codes.end(), key.codes.begin(), key.codes.begin() + key.count);
        waitAfter.push_back(codes.size() + 1);
    }

    std::vector<Wait> waits;
    ScriptKeys script(codes);
    script.Observe(
        [](void* context, const ScreenModel& screen, std::size_t) {
            static_cast<std::vector<Wait>*>(context)->push_back(WaitOf(screen));
        },
        &waits);
    Console con(script);
    try {
        RunPageRuns(con, PageOptions{});
    } catch (const InputEnded&) {
    }

    std::string out = "{\"keys\":[";
    for (std::size_t k = 0; k < names.size(); ++k) {
        out += (k > 0 ? "," : "") + Quoted(names[k]);
    }
    out += "],\"waitAfter\":[";
    for (std::size_t k = 0; k < waitAfter.size(); ++k) {
        out += (k > 0 ? "," : "") + std::to_string(waitAfter[k]);
    }
    out += "],\"waits\":[";
    for (std::size_t w = 0; w < waits.size(); ++w) {
        out += w > 0 ? ",\n" : "\n";
        out += "{\"rows\":[";
        for (int y = 0; y < ScreenHeight; ++y) {
            out += (y > 0 ? "," : "") + Quoted(waits[w].rows[y]);
        }
        out += "],\"colours\":[";
        for (int y = 0; y < ScreenHeight; ++y) {
            out += (y > 0 ? "," : "") + Quoted(waits[w].colours[y]);
        }
        out += "],\"cursor\":[" + std::to_string(waits[w].cursorX) + "," +
               std::to_string(waits[w].cursorY) + "]}";
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
