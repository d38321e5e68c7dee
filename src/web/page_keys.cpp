#include "page_keys.h"

#include "cp866.h"
#include "key_codes.h"
#include "utf8.h"

namespace {

constexpr std::uint8_t Unknown = '?';

constexpr PageKey One(std::uint8_t code) {
    return PageKey{1, {code, 0}};
}
constexpr PageKey Scan(std::uint8_t scan) {
    return PageKey{2, {KeyExtended, scan}};
}

struct NamedKey {
    std::string_view name;
    PageKey key;
};

// The keys without a character that a PC keyboard reports, with the codes the
// terminal gives for the same keys.
constexpr NamedKey NamedKeys[] = {
    {"Enter", One(KeyEnter)},
    {"Backspace", One(KeyBackspace)},
    {"Tab", One('\t')},
    {"Escape", One(27)},
    {"ArrowUp", Scan(ScanUp)},
    {"ArrowDown", Scan(ScanDown)},
    {"ArrowLeft", Scan(ScanLeft)},
    {"ArrowRight", Scan(ScanRight)},
    {"Home", Scan(ScanHome)},
    {"End", Scan(ScanEnd)},
    {"PageUp", Scan(ScanPageUp)},
    {"PageDown", Scan(ScanPageDown)},
    {"Insert", Scan(ScanInsert)},
    {"Delete", Scan(ScanDelete)},
    {"F1", Scan(ScanF(1))},
    {"F2", Scan(ScanF(2))},
    {"F3", Scan(ScanF(3))},
    {"F4", Scan(ScanF(4))},
    {"F5", Scan(ScanF(5))},
    {"F6", Scan(ScanF(6))},
    {"F7", Scan(ScanF(7))},
    {"F8", Scan(ScanF(8))},
    {"F9", Scan(ScanF(9))},
    {"F10", Scan(ScanF(10))},
    {"F11", Scan(ScanF(11))},
    {"F12", Scan(ScanF(12))},
};

// Shift+Tab, the back tab: a key of its own on a PC.
constexpr PageKey BackTab = Scan(ScanBackTab);

PageKey CharacterKey(char32_t ch) {
    if (ch < 128) {
        return One(static_cast<std::uint8_t>(ch));
    }
    const std::uint8_t code = UnicodeToCp866(ch);
    return One(code != 0 ? code : Unknown);
}

} // namespace

PageKey KeyOfPage(std::string_view name, unsigned modifiers) {
    // Ctrl, Alt and Meta with a key are the browser's and the system's
    // (copy, reload, switch windows); AltGr types a character on many
    // layouts, and browsers report it as Ctrl and Alt together.
    const bool altGraph = (modifiers & modifier::AltGraph) != 0;
    if (!altGraph && (modifiers & modifier::BrowsersOwn) != 0) {
        return {};
    }
    for (const NamedKey& named : NamedKeys) {
        if (named.name == name) {
            if (named.name == "Tab" && (modifiers & modifier::Shift) != 0) {
                return BackTab;
            }
            return named.key;
        }
    }
    // One character: the key types it. Any longer name is a key the
    // terminal never sees (Shift, CapsLock, Dead, AudioVolumeUp, ...).
    if (name.empty()) {
        return {};
    }
    std::size_t used = 0;
    const char32_t ch = DecodeUtf8(name, used);
    if (used != name.size() || ch == U'\uFFFD') {
        return {};
    }
    return CharacterKey(ch);
}
