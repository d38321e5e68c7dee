#pragma once

#include <cstdint>

// The key codes the program acts on. A key is one 8-bit code; a key without
// a character code comes as KeyExtended and then its PC scan code.
inline constexpr std::uint8_t KeyExtended = 0;
inline constexpr std::uint8_t KeyBackspace = 8;
inline constexpr std::uint8_t KeyEnter = 13;

// The PC scan codes of the keys without a character, after KeyExtended:
// named once, for the terminal's key sequences and the page's key names.
inline constexpr std::uint8_t ScanUp = 72;
inline constexpr std::uint8_t ScanLeft = 75;
inline constexpr std::uint8_t ScanRight = 77;
inline constexpr std::uint8_t ScanDown = 80;
inline constexpr std::uint8_t ScanHome = 71;
inline constexpr std::uint8_t ScanEnd = 79;
inline constexpr std::uint8_t ScanPageUp = 73;
inline constexpr std::uint8_t ScanPageDown = 81;
inline constexpr std::uint8_t ScanInsert = 82;
inline constexpr std::uint8_t ScanDelete = 83;
inline constexpr std::uint8_t ScanBackTab = 15; // Shift+Tab
inline constexpr std::uint8_t ScanCtrlAt = 3;   // Ctrl+@, the key of code 0
// F1..F10 run on from 59; F11 and F12 came later and stand apart.
constexpr std::uint8_t ScanF(int n) {
    return static_cast<std::uint8_t>(n <= 10 ? 58 + n : 122 + n);
}
