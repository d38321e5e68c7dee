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
    {"Home", Scan(71)},
    {"End", Scan(79)},
    {"PageUp", Scan(73)},
    {"PageDown", Scan(81)},
    {"Insert", Scan(82)},
    {"Delete", Scan(83)},
    {"F1", Scan(59)},
    {"F2", Scan(60)},
    {"F3", Scan(61)},
    {"F4", Scan(62)},
    {"F5", Scan(63)},
    {"F6", Scan(64)},
    {"F7", Scan(65)},
    {"F8", Scan(66)},
    {"F9", Scan(67)},
    {"F10", Scan(68)},
    {"F11", Scan(133)},
    {"F12", Scan(134)},
};

// Shift+Tab, the back tab: a key of its own on a PC.
constexpr PageKey BackTab = Scan(15);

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
    if (!altGraph && (modifiers & (modifier::Control | modifier::Alt | modifier::Meta)) != 0) {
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
