#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "console.h"
#include "key_source.h"

// Keys typed ahead of the user: a problem file's values go to the entry one
// key after the other without a wait. It stands in the console's key path
// only while it has keys: with its last one the console reads from the
// source behind again, which is shown the screen at its first wait.
class TypedAhead : public KeySource {
  public:
    TypedAhead(std::span<const std::uint8_t> keys, Console& con)
        : keys_(keys), con_(con), then_(con.keys) {
        if (!keys_.empty()) {
            con_.keys = this;
        }
    }
    TypedAhead(const TypedAhead&) = delete;
    TypedAhead& operator=(const TypedAhead&) = delete;

    std::uint8_t NextKey(const ScreenModel&) override {
        const std::uint8_t key = keys_[next_++];
        if (next_ == keys_.size()) {
            con_.keys = then_;
        }
        return key;
    }

  private:
    std::span<const std::uint8_t> keys_;
    Console& con_;
    KeySource* then_;
    std::size_t next_ = 0;
};
