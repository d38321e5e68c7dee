#pragma once

#include <cstddef>
#include <cstdint>

#include "key_codes.h"
#include "key_source.h"
#include "screen_model.h"

// The text console the program writes to and reads keys from: the screen
// model and a key source.
struct Console {
    ScreenModel screen;
    // Where the next key comes from; keys typed ahead stand in for the
    // source until they are spent (TypedAhead).
    KeySource* keys;

    explicit Console(KeySource& source) : keys(&source) {}

    // One key, not echoed.
    std::uint8_t ReadKey() { return keys->NextKey(screen); }

    // One line with echo in the current colour: Backspace erases the last
    // character, Enter ends the line and moves to column 1 of the next row.
    // The line never runs past the right edge of its row. Returns its length;
    // line holds the key codes and a terminating 0.
    std::size_t ReadLine(char* line, std::size_t size);
};
