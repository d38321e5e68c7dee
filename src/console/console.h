#pragma once

#include <cstddef>
#include <cstdint>

#include "console/key_source.h"
#include "console/screen_model.h"

inline constexpr std::uint8_t KeyBackspace = 8;
inline constexpr std::uint8_t KeyEnter = 13;
inline constexpr std::uint8_t KeyEscape = 27;
inline constexpr std::uint8_t KeyExtended = 0; // a scan code follows

// The text console the program writes to and reads keys from: the screen
// model and a key source.
struct Console {
    ScreenModel screen;
    KeySource& keys;

    explicit Console(KeySource& source) : keys(source) {}

    // One key, not echoed.
    std::uint8_t ReadKey() { return keys.NextKey(screen); }

    // One line with echo in the current colour: Backspace erases the last
    // character, Enter ends the line and moves to column 1 of the next row.
    // The line never runs past the right edge of its row. Returns its length;
    // line holds the key codes and a terminating 0.
    std::size_t ReadLine(char* line, std::size_t size);
};
