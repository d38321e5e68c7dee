#pragma once

// Runs a program on a real terminal for tests: a detached tmux session of a
// chosen size, TERM and locale, typed into with send-keys and read back with
// capture-pane. Every wait is a bounded number of short sleeps.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console.h"
#include "first_plan.h"
#include "screen_model.h"

// One cell of a captured pane. colour is a palette number 0..15 (the curses
// colour mapped back, bold turning a base colour bright), -1 for the
// terminal's default colour and -2 for a colour outside the palette.
struct PaneCell {
    char32_t ch = U' ';
    int colour = -1;
};

struct PaneScreen {
    int width = 0;
    int height = 0;
    std::vector<PaneCell> cells; // row by row

    // 1-based, like the screen model.
    const PaneCell& At(int x, int y) const {
        return cells[static_cast<std::size_t>((y - 1) * width + (x - 1))];
    }
    // Row y as UTF-8, trailing blanks removed.
    std::string Row(int y) const;
    // The whole pane as text, one row a line.
    std::string Text() const;
    bool Blank() const;
    // Whether every cell outside the top-left width x height is blank.
    bool BlankBeyond(int columns, int rows) const;
    bool Contains(std::string_view text) const;
};

// Parses what `capture-pane -p -e` prints: UTF-8 text with SGR colour codes
// and line-drawing charset switches.
PaneScreen ParseCapture(std::string_view capture, int width, int height);

// Whether rows from to last of the pane hold the text of the model's, in
// whatever colour: for terminals without colours.
bool SameText(const PaneScreen& pane, const ScreenModel& model, int from, int last);

// How the model's characters are expected on the terminal.
enum class Glyphs {
    AsModel, // a UTF-8 locale: every character as itself
    // A locale without them: line drawing where the terminal has it, ASCII
    // stand-ins otherwise.
    Fallback
};

// The differences between the pane's top-left 80 x 25 cells and the model:
// the character of every cell and the colour of every non-blank one. Empty
// when they agree.
std::string DiffPaneAndModel(const PaneScreen& pane, const ScreenModel& model,
                             Glyphs glyphs = Glyphs::AsModel);

// The screen a run shows at its last key wait when fed these keys, with the
// keys of a ScriptKeys. ended tells whether it ran to its end on them.
struct ScriptedRun {
    ScreenModel screen;
    bool ended = false;
};
using Run = std::function<void(Console& con)>;
ScriptedRun RunScripted(const Run& run, std::span<const std::uint8_t> keys);
// The same for the whole program, RunProgram on a fresh problem, the first
// plan built by the rule.
ScriptedRun TransportAfter(std::span<const std::uint8_t> keys,
                           FirstPlanRule firstPlan = FirstPlanRule::RowMinimum);

// Where the terminal shows the model's cursor: one past the right edge is on
// the last column.
std::pair<int, int> CursorOf(const ScreenModel& model);

// Rows from the top down to the last one of the model that is not blank.
int RowsInUse(const ScreenModel& model);

// The differences between a pane after the program has ended and the model
// of its last screen. The shell writes on the rows below that screen; of one
// that was full to the terminal's last row, that row made way for it.
std::string DiffLastScreen(const PaneScreen& pane, const ScreenModel& model,
                           Glyphs glyphs = Glyphs::AsModel);

struct SessionOptions {
    std::string program;
    // The program's arguments, each quoted for the shell.
    std::vector<std::string> arguments;
    int width = ScreenWidth;
    int height = ScreenHeight;
    std::string term = "xterm-256color";
    // A folder of terminal descriptions to look in first, or none.
    std::string terminfo;
    std::string locale = "C.UTF-8";
    // Variables set for the program alone, each "NAME=value".
    std::vector<std::string> environment;
    // Shell redirections after the program, e.g. "< /dev/null".
    std::string redirect;
    // Starts the program with hang-ups ignored, as nohup does.
    bool ignore_hangup = false;
    // A shell command run in the pane once the program has ended, its output
    // on the terminal: where it lands shows where the program left the cursor.
    std::string then;
    // Runs the program from an interactive shell with job control (for
    // Ctrl+Z and fg, and to see the shell take commands after it), typed in
    // as a command line once the shell is up.
    bool job_control = false;
    // Records what is sent to the terminal from before the program starts
    // (see Record); with job_control only.
    bool record = false;
    // With job_control: the program typed in as the command line itself, a
    // job of its own as a user starts it, with nothing around it to write
    // down its end (WaitForEnd does not see it; the shell's $? has the
    // status). The shell tells of the job's stops as they happen.
    bool bare = false;
    // With bare: the program run by a script of this shell instead, which
    // then writes "the script went on"; the script is the job.
    std::string script_shell;
};

// What the program left behind once it ended.
struct ProgramEnd {
    int status = -1;
    std::string stderr_text;
    // `stty -a` on the terminal right after the program.
    std::string stty;
};

class TmuxSession {
  public:
    explicit TmuxSession(SessionOptions options);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Literal text, each character a key.
    void Type(std::string_view text);
    // The text as one paste: its bytes reach the program all at once.
    void Paste(std::string_view text);
    // One key by its tmux name: Enter, BSpace, Escape, C-c, F1, Up, ...
    void Press(std::string_view key);
    // Starts recording what the program sends to the terminal; Recorded()
    // returns it so far.
    void Record();
    std::string Recorded() const;
    // Sends the key codes of a script the way a keyboard makes them.
    void TypeCodes(std::span<const std::uint8_t> codes);
    void Resize(int width, int height);
    // Closes the terminal under the program, as closing its window does.
    void Close();

    PaneScreen Capture();
    // The terminal's cursor, 1-based column and row.
    std::pair<int, int> Cursor();
    bool AlternateScreen();
    bool CursorVisible();
    // Whether the keypad sends its application sequences (ESC O p for 0).
    bool KeypadApplicationMode();
    // pid of the program under the pane's shell, 0 if there is none (yet).
    int ProgramPid();
    // The pane's shell and every process under it.
    std::vector<int> Processes();

    // With job_control, once the program has ended: whether the shell runs a
    // command typed in and its output shows.
    bool ShellAnswers();

    // Captures until the pane satisfies the condition or the tries run out,
    // and returns the last capture.
    PaneScreen WaitUntil(const std::function<bool(const PaneScreen&)>& done);
    // Until the pane shows the model (and the cursor is where the model has
    // it); returns the last capture.
    PaneScreen WaitForModel(const ScreenModel& model, Glyphs glyphs = Glyphs::AsModel);
    // Waits for the program to end; nothing if it did not in time.
    std::optional<ProgramEnd> WaitForEnd();

    const SessionOptions& Options() const { return options_; }

  private:
    // The program and its arguments as a shell command.
    std::string Command() const;
    std::string Tmux(std::vector<std::string> args, bool quiet = false);
    std::string ReadFile(const std::string& name) const;
    std::string Path(const char* name) const;
    std::string Script() const;

    SessionOptions options_;
    std::string socket_;
    std::string dir_;
    int shell_pid_ = 0;
};

// Whether the process has ended: gone, or a zombie that nobody reaps.
bool ProcessEnded(int pid);

// Whether `stty -a` output shows a terminal fit for a shell: echo, canonical
// input, signal keys, carriage returns as line ends and flow control on.
bool SaneStty(std::string_view stty);
