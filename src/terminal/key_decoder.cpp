#include "key_decoder.h"

#include <cstring>

#include "cp866.h"
#include "key_codes.h"

namespace {

constexpr std::uint8_t Esc = 27;
constexpr std::uint8_t Bel = 7;
constexpr std::uint8_t Unknown = '?';

constexpr PcKeys One(std::uint8_t code) {
    return PcKeys{1, {code, 0, 0, 0}};
}
// A key without a character code: 0, then the scan code a PC keyboard gives.
constexpr PcKeys Scan(std::uint8_t scan) {
    return PcKeys{2, {KeyExtended, scan, 0, 0}};
}

void Add(PcKeys& out, const PcKeys& keys) {
    for (int k = 0; k < keys.count && out.count < out.codes.size(); ++k) {
        out.codes[out.count++] = keys.codes[static_cast<std::size_t>(k)];
    }
}

struct Sequence {
    std::string_view bytes;
    PcKeys keys;
    // With Shift (ESC [ 1 ; 2 A, ESC [ 3 ; 2 ~, rxvt's ESC [ 3 $) the key is
    // the same, as on a PC; other keys have no use with a modifier.
    bool shift_keeps = false;
};

// The keypad in application mode. Descriptions name these keys every which
// way (vt100 calls keypad 1 ka1, the corner key of its keypad) or not at all
// (screen, tmux-256color), so the sequence alone decides.
constexpr Sequence KeypadSequences[] = {
    {"\033OM", One(KeyEnter)}, {"\033Op", One('0')}, {"\033Oq", One('1')}, {"\033Or", One('2')},
    {"\033Os", One('3')},      {"\033Ot", One('4')}, {"\033Ou", One('5')}, {"\033Ov", One('6')},
    {"\033Ow", One('7')},      {"\033Ox", One('8')}, {"\033Oy", One('9')}, {"\033Ok", One('+')},
    {"\033Om", One('-')},      {"\033Oj", One('*')}, {"\033Oo", One('/')}, {"\033On", One('.')},
    {"\033Ol", One(',')},      {"\033OX", One('=')},
};

// What terminals send for their editing and function keys whether or not
// their description says so: a terminal inside a multiplexer, or one that
// claims to be another, sends these. Where the description has the
// sequence, its meaning stands.
constexpr Sequence KnownSequences[] = {
    {"\033[A", Scan(ScanUp), true},      {"\033[B", Scan(ScanDown), true},
    {"\033[C", Scan(ScanRight), true},   {"\033[D", Scan(ScanLeft), true},
    {"\033OA", Scan(ScanUp), true},      {"\033OB", Scan(ScanDown), true},
    {"\033OC", Scan(ScanRight), true},   {"\033OD", Scan(ScanLeft), true},
    {"\033[H", Scan(ScanHome), true},    {"\033[F", Scan(ScanEnd), true},
    {"\033OH", Scan(ScanHome), true},    {"\033OF", Scan(ScanEnd), true},
    {"\033[1~", Scan(ScanHome), true},   {"\033[4~", Scan(ScanEnd), true},
    {"\033[7~", Scan(ScanHome), true},   {"\033[8~", Scan(ScanEnd), true},
    {"\033[2~", Scan(ScanInsert), true}, {"\033[3~", Scan(ScanDelete), true},
    {"\033[5~", Scan(ScanPageUp), true}, {"\033[6~", Scan(ScanPageDown), true},
    {"\033OP", Scan(ScanF(1))},          {"\033OQ", Scan(ScanF(2))},
    {"\033OR", Scan(ScanF(3))},          {"\033OS", Scan(ScanF(4))},
    {"\033[11~", Scan(ScanF(1))},        {"\033[12~", Scan(ScanF(2))},
    {"\033[13~", Scan(ScanF(3))},        {"\033[14~", Scan(ScanF(4))},
    {"\033[15~", Scan(ScanF(5))},        {"\033[17~", Scan(ScanF(6))},
    {"\033[18~", Scan(ScanF(7))},        {"\033[19~", Scan(ScanF(8))},
    {"\033[20~", Scan(ScanF(9))},        {"\033[21~", Scan(ScanF(10))},
    {"\033[23~", Scan(ScanF(11))},       {"\033[24~", Scan(ScanF(12))},
    {"\033[Z", Scan(ScanBackTab)},
};

// The keys of a description that have a use, by capability name, and the
// codes a PC keyboard gives for them. Shifted cursor and editing keys give
// the plain keys' codes, and the keypad's corner keys are its Home, PgUp,
// End and PgDn.
struct NamedKey {
    std::string_view name;
    PcKeys keys;
};
constexpr NamedKey NamedKeys[] = {
    {"kent", One(KeyEnter)},     {"kbs", One(KeyBackspace)},   {"kf1", Scan(ScanF(1))},
    {"kf2", Scan(ScanF(2))},     {"kf3", Scan(ScanF(3))},      {"kf4", Scan(ScanF(4))},
    {"kf5", Scan(ScanF(5))},     {"kf6", Scan(ScanF(6))},      {"kf7", Scan(ScanF(7))},
    {"kf8", Scan(ScanF(8))},     {"kf9", Scan(ScanF(9))},      {"kf10", Scan(ScanF(10))},
    {"kf11", Scan(ScanF(11))},   {"kf12", Scan(ScanF(12))},    {"khome", Scan(ScanHome)},
    {"ka1", Scan(ScanHome)},     {"kHOM", Scan(ScanHome)},     {"kcuu1", Scan(ScanUp)},
    {"kri", Scan(ScanUp)},       {"kpp", Scan(ScanPageUp)},    {"ka3", Scan(ScanPageUp)},
    {"kPRV", Scan(ScanPageUp)},  {"kcub1", Scan(ScanLeft)},    {"kLFT", Scan(ScanLeft)},
    {"kcuf1", Scan(ScanRight)},  {"kRIT", Scan(ScanRight)},    {"kend", Scan(ScanEnd)},
    {"kc1", Scan(ScanEnd)},      {"kEND", Scan(ScanEnd)},      {"kll", Scan(ScanEnd)},
    {"kcud1", Scan(ScanDown)},   {"kind", Scan(ScanDown)},     {"knp", Scan(ScanPageDown)},
    {"kc3", Scan(ScanPageDown)}, {"kNXT", Scan(ScanPageDown)}, {"kich1", Scan(ScanInsert)},
    {"kIC", Scan(ScanInsert)},   {"kdch1", Scan(ScanDelete)},  {"kDC", Scan(ScanDelete)},
    {"kcbt", Scan(ScanBackTab)},
};

template <std::size_t N>
bool Find(const Sequence (&table)[N], std::string_view sequence, PcKeys& keys) {
    for (const Sequence& s : table) {
        if (s.bytes == sequence) {
            keys = s.keys;
            return true;
        }
    }
    return false;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// A key with Shift: ESC [ n ; 2 ~, ESC [ 1 ; 2 and a letter, or rxvt's
// ESC [ n $. The plain key's sequence, or empty for any other sequence.
std::string_view PlainOfShifted(std::string_view sequence, std::array<char, 32>& plain) {
    if (sequence.size() < 4 || sequence.substr(0, 2) != "\033[") {
        return {};
    }
    const char last = sequence.back();
    const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
    std::string_view number;
    if (last == '$') {
        number = parameters;
    } else if (parameters.size() > 2 && parameters.substr(parameters.size() - 2) == ";2") {
        number = parameters.substr(0, parameters.size() - 2);
    }
    if (!AllDigits(number)) {
        return {};
    }
    std::size_t n = 0;
    plain[n++] = '\033';
    plain[n++] = '[';
    if (last == '~' || last == '$') {
        for (char c : number) {
            plain[n++] = c;
        }
        plain[n++] = '~';
    } else if (number == "1" && last >= 'A' && last <= 'Z') {
        plain[n++] = last;
    } else {
        return {};
    }
    return {plain.data(), n};
}

PcKeys TranslateCharacter(std::uint32_t ch) {
    switch (ch) {
    case '\r':
    case '\n':
        return One(KeyEnter);
    case '\b':
    case 127:
        return One(KeyBackspace);
    case 0:
        // Ctrl+@ (Ctrl+Space on most terminals): a PC reports it as an
        // extended key, since code 0 alone announces a scan code.
        return Scan(ScanCtrlAt);
    default:
        break;
    }
    if (ch < 128) {
        return One(static_cast<std::uint8_t>(ch));
    }
    const std::uint8_t code = UnicodeToCp866(static_cast<char32_t>(ch));
    return One(code != 0 ? code : Unknown);
}

} // namespace

void KeyDecoder::Learn(const char* name, const char* sequence) {
    // The mouse's report is no key; the keys that send no Escape (kbs's ^H
    // or DEL) are characters with a meaning of their own.
    const std::string_view key(name);
    if (sequence == nullptr || sequence[0] != '\033' || key == "kmous" ||
        learned_count_ == learned_.size()) {
        return;
    }
    const std::size_t length = std::strlen(sequence);
    Learned entry;
    if (length > entry.bytes.size() || FindLearned({sequence, length}, entry.keys)) {
        return;
    }
    std::memcpy(entry.bytes.data(), sequence, length);
    entry.length = static_cast<std::uint8_t>(length);
    for (const NamedKey& k : NamedKeys) {
        if (k.name == key) {
            entry.keys = k.keys;
        }
    }
    learned_[learned_count_++] = entry;
}

bool KeyDecoder::FindLearned(std::string_view sequence, PcKeys& keys) const {
    for (std::size_t k = 0; k < learned_count_; ++k) {
        const Learned& entry = learned_[k];
        if (std::string_view(entry.bytes.data(), entry.length) == sequence) {
            keys = entry.keys;
            return true;
        }
    }
    return false;
}

PcKeys KeyDecoder::Feed(std::uint8_t byte) {
    PcKeys out;
    Step(byte, out);
    return out;
}

PcKeys KeyDecoder::Timeout() {
    PcKeys out;
    if (state_ == State::Escape) {
        Add(out, One(Esc));
    }
    Reset();
    return out;
}

bool KeyDecoder::Waiting() const {
    return state_ != State::Ground || std::mbsinit(&character_) == 0;
}

void KeyDecoder::Reset() {
    state_ = State::Ground;
    length_ = 0;
    character_ = {};
}

void KeyDecoder::Begin() {
    state_ = State::Escape;
    sequence_[0] = static_cast<char>(Esc);
    length_ = 1;
    overlong_ = false;
    // A character cut off by the Escape is dropped.
    character_ = {};
}

void KeyDecoder::Append(std::uint8_t byte) {
    if (length_ < sequence_.size()) {
        sequence_[length_++] = static_cast<char>(byte);
    } else {
        overlong_ = true;
    }
}

void KeyDecoder::Step(std::uint8_t byte, PcKeys& out) {
    switch (state_) {
    case State::Ground:
        if (byte == Esc) {
            Begin();
        } else {
            Character(byte, out);
        }
        return;
    case State::Escape:
        AfterEscape(byte, out);
        return;
    case State::Csi:
    case State::LinuxKey:
    case State::Ss3:
        Append(byte);
        if (state_ == State::Csi && length_ == 3 && byte == '[') {
            state_ = State::LinuxKey;
        } else if (Ends(byte)) {
            Complete(out);
        } else if (!GoesOn(byte)) {
            // No byte of a sequence: what came before it is dropped, and the
            // byte is read afresh.
            Reset();
            Step(byte, out);
        }
        return;
    case State::Mouse:
        if (--mouse_bytes_ == 0) {
            Reset();
        }
        return;
    case State::String:
        if (byte == Bel) {
            Reset();
        } else if (byte == Esc) {
            state_ = State::StringEscape;
        }
        return;
    case State::StringEscape:
        if (byte == '\\') {
            Reset();
            return;
        }
        // The string ended without its terminator; the Escape begins
        // whatever comes next.
        Begin();
        Step(byte, out);
        return;
    }
}

bool KeyDecoder::Ends(std::uint8_t byte) const {
    const bool final_byte = byte >= 0x40 && byte <= 0x7E;
    switch (state_) {
    case State::Csi:
        // rxvt ends its shifted editing keys with $, an intermediate byte.
        return final_byte || (byte == '$' && AllDigits({sequence_.data() + 2, length_ - 3}));
    case State::LinuxKey:
        return byte >= 0x20 && byte <= 0x7E;
    default:
        return final_byte;
    }
}

bool KeyDecoder::GoesOn(std::uint8_t byte) const {
    switch (state_) {
    case State::Csi: // parameter and intermediate bytes
        return byte >= 0x20 && byte <= 0x3F;
    case State::Ss3: // parameter bytes
        return byte >= 0x30 && byte <= 0x3F;
    default:
        return false;
    }
}

void KeyDecoder::AfterEscape(std::uint8_t byte, PcKeys& out) {
    switch (byte) {
    case '[':
        Append(byte);
        state_ = State::Csi;
        return;
    case 'O':
        Append(byte);
        state_ = State::Ss3;
        return;
    case ']':
    case 'P':
    case 'X':
    case '^':
    case '_':
        state_ = State::String;
        return;
    case Esc:
        Add(out, One(Esc));
        Begin();
        return;
    default:
        break;
    }
    // Escape and one byte: a key of the description (vt52's arrows), or else
    // Escape, then the key that came with it (Alt and a key).
    Append(byte);
    PcKeys keys;
    if (FindLearned({sequence_.data(), length_}, keys)) {
        Add(out, keys);
        Reset();
        return;
    }
    Add(out, One(Esc));
    Reset();
    Step(byte, out);
}

void KeyDecoder::Complete(PcKeys& out) {
    const std::string_view sequence(sequence_.data(), length_);
    const bool whole = !overlong_;
    Reset();
    if (!whole) {
        return;
    }
    PcKeys keys;
    std::array<char, 32> plain{};
    const std::string_view unshifted = PlainOfShifted(sequence, plain);
    if (Find(KeypadSequences, sequence, keys) || FindLearned(sequence, keys) ||
        Find(KnownSequences, sequence, keys)) {
        Add(out, keys);
        return;
    }
    for (const Sequence& s : KnownSequences) {
        if (s.shift_keeps && !unshifted.empty() && s.bytes == unshifted) {
            Add(out, s.keys);
            return;
        }
    }
    if (sequence == "\033[M") {
        state_ = State::Mouse;
        mouse_bytes_ = 3;
    }
}

void KeyDecoder::Character(std::uint8_t byte, PcKeys& out) {
    if (byte < 0x80 && std::mbsinit(&character_) != 0) {
        Add(out, TranslateCharacter(byte));
        return;
    }
    wchar_t wide = 0;
    const char c = static_cast<char>(byte);
    const std::size_t n = std::mbrtowc(&wide, &c, 1, &character_);
    if (n == static_cast<std::size_t>(-2)) {
        return; // more bytes to come
    }
    if (n == static_cast<std::size_t>(-1)) {
        // What came so far is no character; a byte of ASCII that ended it
        // is a key of its own.
        character_ = {};
        Add(out, One(Unknown));
        if (byte < 0x80) {
            Add(out, TranslateCharacter(byte));
        }
        return;
    }
    Add(out, TranslateCharacter(static_cast<std::uint32_t>(wide)));
}
