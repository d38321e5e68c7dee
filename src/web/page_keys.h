#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The modifiers held with a key of the page, as bits.
namespace modifier {
inline constexpr unsigned Shift = 1;
inline constexpr unsigned Control = 2;
inline constexpr unsigned Alt = 4;
inline constexpr unsigned Meta = 8;
inline constexpr unsigned AltGraph = 16;
// With any of these a key is the browser's and the system's, unless AltGr
// is held too.
inline constexpr unsigned BrowsersOwn = Control | Alt | Meta;
} // namespace modifier

// The PC key codes of one key of the page: a character's code, or 0 and the
// scan code of a key without one. No codes: the key is not the program's
// and the browser keeps it (a modifier alone, Ctrl+C, a dead key).
struct PageKey {
    std::uint8_t count = 0;
    std::array<std::uint8_t, 2> codes{};
    friend bool operator==(const PageKey&, const PageKey&) = default;
};

// The key a browser names (KeyboardEvent.key: "5", "Enter", "ArrowUp",
// "F1", ...) with the modifiers held, as the terminal would read it.
PageKey KeyOfPage(std::string_view name, unsigned modifiers);
