#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "page_keys.h"

// The keys of the page that the program has not read yet, in the order they
// were pressed: the page's keys come whenever the user types, the program
// reads them at its waits. Fixed in size, as a keyboard's buffer is.
class KeyQueue {
  public:
    static constexpr std::size_t Capacity = 1024;

    // Keeps the key's codes together, or none of them when there is no room
    // for all; returns whether it kept them.
    bool Put(const PageKey& key) {
        if (!HasRoom(key)) {
            return false;
        }
        for (std::size_t k = 0; k < key.count; ++k) {
            codes_[(first_ + count_) % Capacity] = key.codes[k];
            ++count_;
        }
        return true;
    }

    bool HasRoom(const PageKey& key) const { return Capacity - count_ >= key.count; }

    bool Empty() const { return count_ == 0; }

    // The oldest code; the queue must not be empty.
    std::uint8_t Take() {
        const std::uint8_t code = codes_[first_];
        first_ = (first_ + 1) % Capacity;
        --count_;
        return code;
    }

  private:
    std::array<std::uint8_t, Capacity> codes_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};
