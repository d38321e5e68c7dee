#pragma once

#include <cstddef>
#include <string_view>

#include "page_keys.h"
#include "practice_keys.h"
#include "screen_model.h"

// What the page's script and the program must agree on, stated once: the
// page is built with them (page_facts_tool.cpp writes them into page.js's
// PageFacts and the key pad's buttons), and the program uses them as they
// stand here.

// Room for a key's name as the page writes it: UTF-8, ended by a 0.
inline constexpr std::size_t KeyNameRoom = 64;

// The name a problem entered on the page is offered under when no file gave
// it one, and what its worked solution's name adds before the extension.
inline constexpr std::string_view ProblemDownloadName = "esep.txt";
inline constexpr std::string_view SolutionDownloadSuffix = "-sheshim";

namespace detail {
inline constexpr char OptimalKeyName[] = {static_cast<char>(KeyOptimal), '\0'};
inline constexpr char HelpKeyName[] = {static_cast<char>(KeyHelp), '\0'};
} // namespace detail

// A button of the key pad: the key it types, named as the browser names
// keys, what it shows (HTML), and what a reader hears where the face is a
// sign. Wide buttons take two places of the pad's grid.
struct PadKey {
    std::string_view name;
    std::string_view face;
    std::string_view title = {};
    bool wide = false;
    // Shown only while routes may be blocked: M and the sign after it.
    bool blockedRoutes = false;
};

// Every key the practice and the entry need, in the pad's rows of four:
// the digits with Backspace and the minus sign, the arrows, the practice's
// T (the plan is optimal) and ? (help) beside Enter, and with blocked routes
// a row of M and +.
inline constexpr PadKey KeyPad[] = {
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"Backspace", "&#x232B;", "Backspace"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"-", "-"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"0", "0"},
    {"ArrowLeft", "&#x2190;", "Left"},
    {"ArrowUp", "&#x2191;", "Up"},
    {"ArrowDown", "&#x2193;", "Down"},
    {"ArrowRight", "&#x2192;", "Right"},
    {detail::OptimalKeyName, detail::OptimalKeyName},
    {detail::HelpKeyName, detail::HelpKeyName, "Help"},
    {"Enter", "Enter", "Enter", true},
    {"M", "M", "M, the cost of a blocked route", false, true},
    {"+", "+", {}, false, true},
};
