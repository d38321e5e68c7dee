// The program in a web page: the page's script starts it with the options
// its controls chose, hands it the keys pressed and the problem files
// picked, and is handed the changed cells of the screen at every key wait,
// the problem once entered, and the downloads made of it.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "blocked_routes.h"
#include "changed_cells.h"
#include "command_line.h"
#include "first_plan_names.h"
#include "key_queue.h"
#include "key_source.h"
#include "page_facts.h"
#include "page_flow.h"
#include "page_keys.h"
#include "problem_file.h"
#include "problem_file_text.h"
#include "problem_form.h"
#include "solution_format_names.h"
#include "worked_solution.h"

namespace {

// The page's script (page.js) draws the cells and the cursor, counts the
// wait and keeps the screen as the last of its table (0: no table yet).
EM_JS(void, ShowOnPage, (const CellChange* changes, int count, int cursorX, int cursorY, int table),
      {
          Module.page.show(HEAPU32.subarray(changes >> 2, (changes >> 2) + 3 * count), cursorX,
                           cursorY, table);
      });

// Returns once a key has come: the program sleeps (Asyncify) and the page
// goes on with its events in the meantime.
EM_ASYNC_JS(void, WaitForPageKey, (), { await Module.page.keyArrives(); });

EM_JS(void, TellEntryBegins, (), { Module.page.entryBegins(); });
// The problem as --save writes it.
EM_JS(void, TellEntered, (const char* text, int size),
      { Module.page.entered(HEAPU8.slice(text, text + size)); });
// A part of a download being made.
EM_JS(void, TakeDownloadBytes, (const char* bytes, int size),
      { Module.page.downloadBytes(HEAPU8.slice(bytes, bytes + size)); });

// What the page knows of a run: when it starts, when its entry begins (its
// first key read, unless a file typed it), the problem once entered and the
// table each wait belongs to.
class PageRun final : public PageRunListener {
  public:
    void RunStarts(const Problem& p) override {
        entryAhead_ = true;
        entered_ = false;
        problem_ = &p;
    }
    void Entered(const Problem& p) override {
        entryAhead_ = false;
        entered_ = true;
        std::array<char, MaxProblemFileText> text{};
        const std::size_t size = ProblemFileText(p, text);
        TellEntered(text.data(), static_cast<int>(size));
    }
    void KeyRead() {
        if (entryAhead_) {
            entryAhead_ = false;
            TellEntryBegins();
        }
    }
    // The number of the table on the screen, once the problem is entered;
    // 0 while it is.
    int Table() const { return entered_ ? problem_->TableNo : 0; }

  private:
    bool entryAhead_ = false;
    bool entered_ = false;
    const Problem* problem_ = nullptr;
};

PageRun run;

// The keys of the page: at each wait the page is shown the screen, then the
// oldest key pressed is read, or the first to come.
class PageKeys : public KeySource {
  public:
    bool Put(const PageKey& key) { return queue_.Put(key); }

    std::uint8_t NextKey(const ScreenModel& screen) override {
        const auto changes = cells_.Since(screen);
        ShowOnPage(changes.data(), static_cast<int>(changes.size()), screen.CursorColumn(),
                   screen.CursorRow(), run.Table());
        while (queue_.Empty()) {
            WaitForPageKey();
        }
        run.KeyRead();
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
char keyName[KeyNameRoom];

// Where the page puts a problem file's bytes, one more than a problem file
// may hold so that a larger one is told, and the file's name.
std::uint8_t fileBytes[MaxFileBytes + 1];
char fileName[1024];
int fileSize = 0;
// The one line of what is wrong with a file, ended by a 0.
std::string fileFault;
bool fileBlocksRoutes = false;
bool fileMaximise = false;

FirstPlanRule RuleAt(int k, int maximise) {
    return RulesOfSense(maximise != 0).at(static_cast<std::size_t>(k));
}

// The download's bytes go to the page as they come.
class PageDownload final : public ByteSink {
  public:
    int Take(const char* bytes, std::size_t size) override {
        TakeDownloadBytes(bytes, static_cast<int>(size));
        return 0;
    }
};

std::span<const std::uint8_t> FileGiven() {
    return {fileBytes, static_cast<std::size_t>(fileSize)};
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* transport_key_name() {
    return keyName;
}

// A key pressed on the page, its name (KeyboardEvent.key) in keyName, with
// the modifiers held (page_keys.h): 0 when it is not the program's, so that
// the browser keeps it; 1 when the program has it, to read at its turn; 2
// when it is the program's but the keys not read yet fill the queue, so
// that the page holds it until the program has read them.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_key(unsigned modifiers) {
    const PageKey key = KeyOfPage(keyName, modifiers);
    if (key.count == 0) {
        return 0;
    }
    return keys.Put(key) ? 1 : 2;
}

// Whether the key named in keyName with the modifiers is the program's,
// the key itself left: for a key the page takes in the program's stead.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_key_is_programs(unsigned modifiers) {
    return KeyOfPage(keyName, modifiers).count != 0 ? 1 : 0;
}

// The rules of the first plan of a sense (maximise not 0: the largest
// profit), k from 0: how many, the word of each on the command line and its
// name (first_plan_names.h), each ended by a 0. A place k is the same way of
// building in either sense.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_rule_count() {
    return static_cast<int>(RulesPerSense);
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_rule_word(int k, int maximise) {
    return FirstPlanRuleWord(RuleAt(k, maximise)).data();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_rule_name(int k, int maximise) {
    return FirstPlanRuleName(RuleAt(k, maximise)).data();
}

// The formats of the worked solution, k from 0, as the rules.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_format_count() {
    return static_cast<int>(SolutionFormatNames.size());
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_format_word(int k) {
    return SolutionFormatNames.at(static_cast<std::size_t>(k)).word.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_format_extension(int k) {
    return SolutionFormatNames.at(static_cast<std::size_t>(k)).extension.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_format_media_type(int k) {
    return SolutionFormatNames.at(static_cast<std::size_t>(k)).mediaType.data();
}

// Where the page puts a file's bytes (at most transport_file_room of them)
// and its name (at most transport_file_name_room bytes with the 0).
extern "C" EMSCRIPTEN_KEEPALIVE std::uint8_t* transport_file_bytes() {
    return fileBytes;
}
extern "C" EMSCRIPTEN_KEEPALIVE int transport_file_room() {
    return static_cast<int>(sizeof fileBytes);
}
extern "C" EMSCRIPTEN_KEEPALIVE char* transport_file_name() {
    return fileName;
}
extern "C" EMSCRIPTEN_KEEPALIVE int transport_file_name_room() {
    return static_cast<int>(sizeof fileName);
}

// The file of size bytes put there checked as transport FILE checks it:
// an empty text when it is a problem, else the one line that says why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_check_file(int size) {
    fileSize = size;
    const FileRead read = ProblemOfBytes(fileName, FileGiven());
    fileFault = read.ok ? std::string() : read.failure;
    fileBlocksRoutes = read.ok && HoldsBlockedRoutes(read.text.problem);
    fileMaximise = read.ok && read.text.problem.Maximise;
    return fileFault.c_str();
}

// 1 when the file last checked is a problem of the largest profit (its
// first word max), else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_file_maximise() {
    return fileMaximise ? 1 : 0;
}

// Whether the file last checked is a problem with blocked routes, which
// runs as with --blocked-routes: 1 or 0.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_file_blocks_routes() {
    return fileBlocksRoutes ? 1 : 0;
}

// The form of the problem (problem_form.h), its values put where a file's
// bytes go, one a line, size bytes: its fields as JSON, ended by a 0; its
// costs typed with letters when costsTakeM is not 0.
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_form_fields(int size, int costsTakeM) {
    static std::string fields;
    fields =
        FormFieldsOf({reinterpret_cast<const char*>(fileBytes), static_cast<std::size_t>(size)},
                     costsTakeM != 0);
    return fields.c_str();
}

// The values of the form of the problem file put there (size bytes), one a
// line, ended by a 0; empty when the bytes are no problem.
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_form_values(int size) {
    static std::string values;
    fileSize = size;
    const FileRead read = ProblemOfBytes(fileName, FileGiven());
    values = read.ok ? FormValuesOf(read.text.problem) : std::string();
    return values.c_str();
}

// The form's values put there (size bytes) read as a problem: the size of
// its problem file, written where the values were, or 0 when a field is
// wrong, which transport_form_fault then names.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_form_check(int size) {
    const FormRead read =
        ReadProblemForm({reinterpret_cast<const char*>(fileBytes), static_cast<std::size_t>(size)});
    fileFault = read.fault;
    if (!read.ok) {
        return 0;
    }
    std::array<char, MaxProblemFileText> text{};
    const std::size_t written = ProblemFileText(read.text.problem, text);
    std::copy_n(text.data(), written, fileBytes);
    return static_cast<int>(written);
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* transport_form_fault() {
    return fileFault.c_str();
}

// The worked solution of the problem file put there, as --solution writes
// it in the format k with the rule of place k of the problem's sense (as
// HTML its page named after the file): its bytes to the page's download.
// Returns 0, or 1 when the bytes are no problem.
extern "C" EMSCRIPTEN_KEEPALIVE int transport_solution(int size, int format, int rule) {
    fileSize = size;
    const FileRead read = ProblemOfBytes(fileName, FileGiven());
    if (!read.ok) {
        return 1;
    }
    MethodOptions options;
    options.firstPlan = RuleAt(rule, read.text.problem.Maximise ? 1 : 0);
    PageDownload download;
    return WriteWorkedSolution(read.text.problem,
                               SolutionFormatNames.at(static_cast<std::size_t>(format)).format,
                               download, options, fileName);
}

// The page starts the program as the command line would: --first-plan
// RULE, --practice, --blocked-routes, and FILE, whose bytes and name the page has put in
// place (transport_file_bytes) and told the size of (transport_check_file).
int main(int argc, char** argv) {
    const std::size_t given = argc > 1 ? static_cast<std::size_t>(argc - 1) : 0;
    const CommandLine line =
        ParseCommandLine(std::span<const char* const>(argc > 0 ? argv + 1 : argv, given));
    PageOptions options;
    options.firstPlan = line.firstPlan;
    options.practice = line.practice;
    options.blockedRoutes = line.blockedRoutes;
    // Maksimum decides the sense: the page ticks it for a file that begins
    // with max before that file's run starts, and a run started by a choice
    // with the problem last entered takes the sense the box now says.
    options.maximise = line.maximise;
    options.listener = &run;
    ProblemText typed;
    if (line.problem != nullptr) {
        const FileRead read = ProblemOfBytes(line.problem, FileGiven());
        if (read.ok) {
            typed = read.text;
            options.typed = typed.keys.Keys();
            options.blockedRoutes = options.blockedRoutes || HoldsBlockedRoutes(typed.problem);
        }
    }
    RunPageRuns(keys, options);
}
