#include "tmux_session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cp866.h"
#include "glyph_fallback.h"
#include "main_flow.h"
#include "script_keys.h"
#include "utf8.h"

extern char** environ;

namespace {

// A program's screen settles within a few milliseconds; the bound is there
// for a loaded machine running many sessions side by side.
constexpr auto PollInterval = std::chrono::milliseconds(20);
constexpr int MaxPolls = 500;

std::string Utf8(char32_t ch) {
    char bytes[4];
    return std::string(bytes, EncodeUtf8(ch, bytes));
}

std::string Quote(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// The environment of the tmux server: this one, outside any tmux of the
// person running the tests, and in UTF-8 so that tmux keeps characters whole.
std::vector<std::string> ServerEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        if (entry.starts_with("TMUX=") || entry.starts_with("TMUX_PANE=") ||
            entry.starts_with("LC_") || entry.starts_with("LANG=")) {
            continue;
        }
        env.emplace_back(entry);
    }
    env.emplace_back("LC_ALL=C.UTF-8");
    return env;
}

// Runs a program to its end and returns what it wrote on standard output.
// Unless quiet, what it writes on standard error shows in the test's output.
std::string RunTool(const std::vector<std::string>& args, int* status, bool quiet) {
    std::vector<char*> argv;
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    static const std::vector<std::string> env_strings = ServerEnvironment();
    std::vector<char*> envp;
    for (const auto& e : env_strings) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) {
        if (status != nullptr) {
            *status = -1;
        }
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    if (spawned == 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
    }
    close(out[0]);
    int wait_status = 0;
    if (spawned == 0) {
        while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
        }
    }
    if (status != nullptr) {
        *status = spawned == 0 && WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    }
    return text;
}

void Pause() {
    std::this_thread::sleep_for(PollInterval);
}

// The palette number of a curses colour (the order of the SGR codes).
int PaletteOfCurses(int c) {
    static constexpr int Base[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return Base[c & 7] + (c & 8);
}

// What the terminal's line-drawing set shows for a letter of it.
char32_t LineDrawing(char32_t letter) {
    switch (letter) {
    case 'x':
        return U'\u2502';
    case 'q':
        return U'\u2500';
    case 'l':
        return U'\u250C';
    case 'k':
        return U'\u2510';
    case 'm':
        return U'\u2514';
    case 'j':
        return U'\u2518';
    case 't':
        return U'\u251C';
    case 'u':
        return U'\u2524';
    case 'w':
        return U'\u252C';
    case 'v':
        return U'\u2534';
    case 'n':
        return U'\u253C';
    case 'a':
        return U'\u2592';
    case '0':
        return U'\u2588';
    case 'f':
        return U'\u00B0';
    case '~':
        return U'\u00B7';
    default:
        return letter;
    }
}

// The characters a cell of the model may show as on a terminal whose locale
// lacks it: the line-drawing character, where the terminal has it, or the
// ASCII stand-in.
std::pair<char32_t, char32_t> FallbackShown(char32_t ch) {
    if (ch >= 0x20 && ch < 0x7F) {
        return {ch, ch};
    }
    const Fallback glyph = FallbackGlyph(ch);
    const auto ascii = static_cast<char32_t>(glyph.ascii);
    return {glyph.line != 0 ? LineDrawing(static_cast<unsigned char>(glyph.line)) : ascii, ascii};
}

struct Sgr {
    int fg = -1; // curses colour 0..255, -1 default
    bool bold = false;

    int Palette() const {
        if (fg < 0) {
            return -1;
        }
        if (fg > 15) {
            return -2;
        }
        return PaletteOfCurses(bold && fg < 8 ? fg + 8 : fg);
    }

    void Apply(std::string_view params) {
        std::vector<int> codes;
        int value = 0;
        bool any = false;
        for (char c : params) {
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                any = true;
            } else {
                codes.push_back(any ? value : 0);
                value = 0;
                any = false;
            }
        }
        codes.push_back(any ? value : 0);
        for (std::size_t k = 0; k < codes.size(); ++k) {
            const int code = codes[k];
            if (code == 0) {
                *this = Sgr{};
            } else if (code == 1) {
                bold = true;
            } else if (code == 22) {
                bold = false;
            } else if (code >= 30 && code <= 37) {
                fg = code - 30;
            } else if (code >= 90 && code <= 97) {
                fg = code - 90 + 8;
            } else if (code == 39) {
                fg = -1;
            } else if ((code == 38 || code == 48) && k + 2 < codes.size() && codes[k + 1] == 5) {
                if (code == 38) {
                    fg = codes[k + 2];
                }
                k += 2;
            } else if ((code == 38 || code == 48) && k + 4 < codes.size() && codes[k + 1] == 2) {
                if (code == 38) {
                    fg = 256; // a true colour: outside the palette
                }
                k += 4;
            }
        }
    }
};

} // namespace

std::string PaneScreen::Row(int y) const {
    std::string text;
    std::size_t keep = 0;
    for (int x = 1; x <= width; ++x) {
        text += Utf8(At(x, y).ch);
        if (At(x, y).ch != U' ') {
            keep = text.size();
        }
    }
    text.resize(keep);
    return text;
}

std::string PaneScreen::Text() const {
    std::string text;
    for (int y = 1; y <= height; ++y) {
        text += Row(y);
        text += '\n';
    }
    return text;
}

bool PaneScreen::Blank() const {
    for (const PaneCell& cell : cells) {
        if (cell.ch != U' ') {
            return false;
        }
    }
    return true;
}

bool PaneScreen::BlankBeyond(int columns, int rows) const {
    for (int y = 1; y <= height; ++y) {
        for (int x = y <= rows ? columns + 1 : 1; x <= width; ++x) {
            if (At(x, y).ch != U' ') {
                return false;
            }
        }
    }
    return true;
}

bool PaneScreen::Contains(std::string_view text) const {
    for (int y = 1; y <= height; ++y) {
        if (Row(y).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

PaneScreen ParseCapture(std::string_view capture, int width, int height) {
    PaneScreen pane;
    pane.width = width;
    pane.height = height;
    pane.cells.assign(static_cast<std::size_t>(width * height), PaneCell{});
    Sgr sgr;
    bool line_drawing = false;
    int x = 1;
    int y = 1;
    std::size_t pos = 0;
    while (pos < capture.size() && y <= height) {
        const char c = capture[pos];
        if (c == '\n') {
            ++pos;
            ++y;
            x = 1;
            continue;
        }
        if (c == '\x1b' && pos + 1 < capture.size()) {
            const char kind = capture[pos + 1];
            if (kind == '[') {
                std::size_t end = pos + 2;
                while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7E)) {
                    ++end;
                }
                if (end < capture.size() && capture[end] == 'm') {
                    sgr.Apply(capture.substr(pos + 2, end - pos - 2));
                }
                pos = end + 1;
            } else if (kind == '(' && pos + 2 < capture.size()) {
                line_drawing = capture[pos + 2] == '0';
                pos += 3;
            } else {
                pos += 2;
            }
            continue;
        }
        if (c == '\x0e' || c == '\x0f') { // shift out / in: line drawing on / off
            line_drawing = c == '\x0e';
            ++pos;
            continue;
        }
        char32_t ch = DecodeUtf8(capture, pos);
        if (line_drawing) {
            ch = LineDrawing(ch);
        }
        if (x <= width) {
            PaneCell& cell = pane.cells[static_cast<std::size_t>((y - 1) * width + (x - 1))];
            cell.ch = ch;
            cell.colour = ch == U' ' ? -1 : sgr.Palette();
        }
        ++x;
    }
    return pane;
}

bool SameText(const PaneScreen& pane, const ScreenModel& model, int from, int last) {
    for (int y = from; y <= last; ++y) {
        std::string row(ScreenWidth * 4 + 1, '\0');
        model.RowText(y, row.data(), row.size());
        if (pane.Row(y) != row.c_str()) {
            return false;
        }
    }
    return true;
}

std::string DiffPaneAndModel(const PaneScreen& pane, const ScreenModel& model, Glyphs glyphs) {
    std::ostringstream diff;
    if (pane.width < ScreenWidth || pane.height < ScreenHeight) {
        diff << "pane is only " << pane.width << " x " << pane.height << "\n";
        return diff.str();
    }
    int reported = 0;
    for (int y = 1; y <= ScreenHeight; ++y) {
        for (int x = 1; x <= ScreenWidth; ++x) {
            const Cell& want = model.At(x, y);
            const PaneCell& got = pane.At(x, y);
            const auto [want_ch, or_ch] = glyphs == Glyphs::Fallback
                                              ? FallbackShown(want.ch)
                                              : std::pair<char32_t, char32_t>{want.ch, want.ch};
            const bool blank = want_ch == U' ';
            if ((got.ch == want_ch || got.ch == or_ch) && (blank || got.colour == want.colour)) {
                continue;
            }
            if (++reported <= 12) {
                diff << "(" << x << "," << y << "): want '" << Utf8(want_ch) << "' colour "
                     << (blank ? -1 : want.colour) << ", got '" << Utf8(got.ch) << "' colour "
                     << got.colour << "\n";
            }
        }
    }
    if (reported > 0) {
        diff << reported << " cells differ. The pane:\n" << pane.Text();
    }
    return diff.str();
}

ScriptedRun RunScripted(const Run& run, std::span<const std::uint8_t> keys) {
    ScriptedRun result;
    ScriptKeys source(keys);
    source.Observe([](void* context, const ScreenModel& screen,
                      std::size_t) { static_cast<ScriptedRun*>(context)->screen = screen; },
                   &result);
    Console con(source);
    try {
        run(con);
        result.ended = true;
    } catch (const InputEnded&) {
        result.ended = false;
    }
    return result;
}

namespace {
constexpr const char* SessionFiles[] = {"stderr", "status.tmp", "stty",  "status",
                                        "output", "tmux",       "script"};
}

ScriptedRun TransportAfter(std::span<const std::uint8_t> keys, FirstPlanRule firstPlan) {
    return RunScripted(
        [firstPlan](Console& con) {
            Problem p;
            RunProgram(p, con, nullptr, firstPlan);
        },
        keys);
}

std::pair<int, int> CursorOf(const ScreenModel& model) {
    const int column = model.CursorColumn() > ScreenWidth ? ScreenWidth : model.CursorColumn();
    return {column, model.CursorRow()};
}

int RowsInUse(const ScreenModel& model) {
    int rows = 0;
    for (int y = 1; y <= ScreenHeight; ++y) {
        for (int x = 1; x <= ScreenWidth; ++x) {
            if (model.At(x, y).ch != U' ') {
                rows = y;
            }
        }
    }
    return rows;
}

std::string DiffLastScreen(const PaneScreen& pane, const ScreenModel& model, Glyphs glyphs) {
    ScreenModel want = model;
    int rows = RowsInUse(model);
    if (rows >= pane.height) {
        want.MoveTo(1, pane.height);
        want.ClearToEndOfRow();
        rows = pane.height - 1;
    }
    PaneScreen got = pane;
    for (std::size_t k = static_cast<std::size_t>(rows * pane.width); k < got.cells.size(); ++k) {
        got.cells[k] = PaneCell{};
    }
    return DiffPaneAndModel(got, want, glyphs);
}

TmuxSession::TmuxSession(SessionOptions options) : options_(std::move(options)) {
    char dir[] = "/tmp/transport-tmux-XXXXXX";
    if (mkdtemp(dir) != nullptr) {
        dir_ = dir;
    }
    // A server of its own, whose socket goes away with the session's files.
    socket_ = Path("tmux");
    std::vector<std::string> command = {"new-session",
                                        "-d",
                                        "-x",
                                        std::to_string(options_.width),
                                        "-y",
                                        std::to_string(options_.height),
                                        "env",
                                        "TERM=" + options_.term,
                                        "LANG=" + options_.locale,
                                        "LC_ALL=" + options_.locale};
    if (!options_.terminfo.empty()) {
        command.push_back("TERMINFO=" + options_.terminfo);
    }
    // Ctrl+\ ends the program by SIGQUIT, whose default action dumps core:
    // no core files from the tests.
    if (options_.job_control) {
        command.insert(command.end(),
                       {"PS1=$ ", "sh", "-c", "ulimit -c 0; exec bash --norc --noprofile -i"});
    } else {
        // Once the program has ended the pane stays as it left it; with
        // hang-ups ignored the shell ends with the terminal instead.
        command.insert(
            command.end(),
            {"sh", "-c", Script() + (options_.ignore_hangup ? "; read _" : "; exec sleep 600")});
    }
    Tmux(command);
    shell_pid_ = std::atoi(Tmux({"display-message", "-p", "#{pane_pid}"}).c_str());
    if (options_.job_control) {
        WaitUntil([](const PaneScreen& pane) { return pane.Contains("$"); });
        if (options_.record) {
            Record();
        }
        if (options_.bare && !options_.script_shell.empty()) {
            std::ofstream(Path("script")) << Command() << " 2> " << Quote(Path("stderr")) << "\n"
                                          << "echo \"the script went on\"\n";
            Type("set -b; " + options_.script_shell + " " + Quote(Path("script")));
        } else if (options_.bare) {
            Type("set -b; " + Command() + " 2> " + Quote(Path("stderr")));
        } else {
            Type("(" + Script() + ")");
        }
        Press("Enter");
    }
}

std::string TmuxSession::Command() const {
    std::string command;
    for (const std::string& variable : options_.environment) {
        const std::size_t equals = variable.find('=');
        command += variable.substr(0, equals + 1) + Quote(variable.substr(equals + 1)) + " ";
    }
    command += Quote(options_.program);
    for (const std::string& argument : options_.arguments) {
        command += " " + Quote(argument);
    }
    return command;
}

// The program, then its status and the terminal's modes written to files.
std::string TmuxSession::Script() const {
    // The shell outlives an interrupt or a quit from the keyboard, which
    // reach its whole process group, and in a job the signals that the
    // interactive shell sends the whole job (kill %1, a hang-up), so that it
    // writes down how the program ended. The program starts with the default
    // actions again.
    std::string script = options_.job_control ? "trap : INT QUIT TERM HUP; " : "trap : INT QUIT; ";
    if (!options_.job_control) {
        script = "ulimit -c 0; " + script;
    }
    if (options_.ignore_hangup) {
        script += "trap '' HUP; ";
    }
    script += Command() + " " + options_.redirect + " 2> " + Quote(Path("stderr")) +
              "; echo $? > " + Quote(Path("status.tmp")) + "; stty -a > " + Quote(Path("stty")) +
              " 2>&1; mv " + Quote(Path("status.tmp")) + " " + Quote(Path("status"));
    if (!options_.then.empty()) {
        script += "; " + options_.then;
    }
    return script;
}

std::string TmuxSession::Path(const char* name) const {
    return dir_ + "/" + name;
}

TmuxSession::~TmuxSession() {
    // The server is gone already when the test closed the terminal.
    Tmux({"kill-server"}, true);
    // A shell that ignores hang-ups outlives its terminal until it reads the
    // end of it; make sure it does not outlive the test.
    if (options_.ignore_hangup && shell_pid_ > 0) {
        kill(shell_pid_, SIGKILL);
    }
    if (!dir_.empty()) {
        for (const char* name : SessionFiles) {
            std::remove(Path(name).c_str());
        }
        rmdir(dir_.c_str());
    }
}

void TmuxSession::Record() {
    Tmux({"pipe-pane", "-O", "cat > " + Quote(Path("output"))});
}

std::string TmuxSession::Recorded() const {
    return ReadFile("output");
}

std::string TmuxSession::Tmux(std::vector<std::string> args, bool quiet) {
    args.insert(args.begin(), {"tmux", "-u", "-f", "/dev/null", "-S", socket_});
    return RunTool(args, nullptr, quiet);
}

std::string TmuxSession::ReadFile(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TmuxSession::Type(std::string_view text) {
    Tmux({"send-keys", "-l", "--", std::string(text)});
}

void TmuxSession::Paste(std::string_view text) {
    Tmux({"set-buffer", "-b", "paste", "--", std::string(text)});
    // -r: the text goes as it is, line feeds are not made carriage returns.
    Tmux({"paste-buffer", "-d", "-r", "-b", "paste"});
}

void TmuxSession::Press(std::string_view key) {
    Tmux({"send-keys", std::string(key)});
}

void TmuxSession::TypeCodes(std::span<const std::uint8_t> codes) {
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const std::uint8_t code = codes[k];
        if (code == KeyEnter) {
            Press("Enter");
        } else if (code == KeyBackspace) {
            Press("BSpace");
        } else if (code == 27) { // Escape
            Press("Escape");
        } else if (code == KeyExtended && k + 1 < codes.size()) {
            const std::uint8_t scan = codes[++k];
            if (scan >= 59 && scan <= 68) {
                Press("F" + std::to_string(scan - 58));
            } else {
                static constexpr std::pair<std::uint8_t, const char*> Named[] = {
                    {71, "Home"},  {72, "Up"},  {73, "PPage"}, {75, "Left"},
                    {77, "Right"}, {79, "End"}, {80, "Down"},  {81, "NPage"},
                    {82, "IC"},    {83, "DC"},  {133, "F11"},  {134, "F12"},
                };
                for (const auto& [value, name] : Named) {
                    if (value == scan) {
                        Press(name);
                    }
                }
            }
        } else {
            Type(Utf8(Cp866ToUnicode(code)));
        }
    }
}

void TmuxSession::Resize(int width, int height) {
    Tmux({"resize-window", "-x", std::to_string(width), "-y", std::to_string(height)});
}

void TmuxSession::Close() {
    Tmux({"kill-session"});
}

PaneScreen TmuxSession::Capture() {
    const std::string size = Tmux({"display-message", "-p", "#{pane_width} #{pane_height}"});
    int width = 0;
    int height = 0;
    if (std::sscanf(size.c_str(), "%d %d", &width, &height) != 2) {
        return PaneScreen{};
    }
    return ParseCapture(Tmux({"capture-pane", "-p", "-e"}), width, height);
}

std::pair<int, int> TmuxSession::Cursor() {
    const std::string at = Tmux({"display-message", "-p", "#{cursor_x} #{cursor_y}"});
    int x = -1;
    int y = -1;
    std::sscanf(at.c_str(), "%d %d", &x, &y);
    return {x + 1, y + 1};
}

bool TmuxSession::AlternateScreen() {
    return Tmux({"display-message", "-p", "#{alternate_on}"}).starts_with("1");
}

bool TmuxSession::CursorVisible() {
    return Tmux({"display-message", "-p", "#{cursor_flag}"}).starts_with("1");
}

bool TmuxSession::KeypadApplicationMode() {
    return Tmux({"display-message", "-p", "#{keypad_flag}"}).starts_with("1");
}

namespace {

// The children of a single-threaded process (shells and the program are).
std::vector<int> ChildrenOf(int pid) {
    std::vector<int> children;
    const std::string id = std::to_string(pid);
    std::ifstream in("/proc/" + id + "/task/" + id + "/children");
    int child = 0;
    while (in >> child) {
        children.push_back(child);
    }
    return children;
}

// The program's path as it was started, from the process's command line.
std::string CommandOf(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string first;
    std::getline(in, first, '\0');
    return first;
}

} // namespace

std::vector<int> TmuxSession::Processes() {
    std::vector<int> all;
    if (shell_pid_ <= 0) {
        return all;
    }
    all.push_back(shell_pid_);
    for (std::size_t k = 0; k < all.size(); ++k) {
        for (int child : ChildrenOf(all[k])) {
            all.push_back(child);
        }
    }
    return all;
}

int TmuxSession::ProgramPid() {
    for (int pid : Processes()) {
        if (CommandOf(pid) == options_.program) {
            return pid;
        }
    }
    return 0;
}

bool TmuxSession::ShellAnswers() {
    // The command line holds the sum, the output its value: only a shell
    // that ran the command shows the value.
    Type("echo \"shell $((6 * 7))\"");
    Press("Enter");
    return WaitUntil([](const PaneScreen& pane) { return pane.Contains("shell 42"); })
        .Contains("shell 42");
}

PaneScreen TmuxSession::WaitUntil(const std::function<bool(const PaneScreen&)>& done) {
    PaneScreen pane;
    for (int k = 0; k < MaxPolls; ++k) {
        pane = Capture();
        if (done(pane)) {
            break;
        }
        Pause();
    }
    return pane;
}

PaneScreen TmuxSession::WaitForModel(const ScreenModel& model, Glyphs glyphs) {
    const std::pair<int, int> cursor = CursorOf(model);
    return WaitUntil([&](const PaneScreen& pane) {
        return DiffPaneAndModel(pane, model, glyphs).empty() && Cursor() == cursor;
    });
}

std::optional<ProgramEnd> TmuxSession::WaitForEnd() {
    for (int k = 0; k < MaxPolls; ++k) {
        if (access(Path("status").c_str(), F_OK) == 0) {
            ProgramEnd end;
            end.status = std::atoi(ReadFile("status").c_str());
            end.stderr_text = ReadFile("stderr");
            end.stty = ReadFile("stty");
            return end;
        }
        Pause();
    }
    return std::nullopt;
}

// Read with plain read(): a process that goes while its stat is read makes
// the read fail with ESRCH, which a stream would throw as an exception.
bool ProcessEnded(int pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true;
    }
    char bytes[512];
    const ssize_t n = read(fd, bytes, sizeof bytes);
    close(fd);
    if (n <= 0) {
        return true;
    }
    const std::string text(bytes, static_cast<std::size_t>(n));
    const std::size_t name_end = text.rfind(')');
    return name_end == std::string::npos || name_end + 2 >= text.size() ||
           text[name_end + 2] == 'Z';
}

bool SaneStty(std::string_view stty) {
    auto has = [&](std::string_view word) {
        std::size_t from = 0;
        while ((from = stty.find(word, from)) != std::string_view::npos) {
            const bool starts = from == 0 || stty[from - 1] == ' ' || stty[from - 1] == '\n';
            const std::size_t after = from + word.size();
            const bool ends = after == stty.size() || stty[after] == ' ' || stty[after] == '\n';
            if (starts && ends) {
                return true;
            }
            from = after;
        }
        return false;
    };
    return has("echo") && has("icanon") && has("isig") && has("icrnl") && has("ixon") &&
           !has("-echo") && !has("-icanon");
}
