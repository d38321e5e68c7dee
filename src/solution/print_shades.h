#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A part of the worked solution that the screen shows in a colour of its
// own, by what it is. On paper each keeps its screen colour as a shade
// dark enough to read on white: the screen's colours are for a black
// background, where yellow and light cyan read well and on white do not.
enum class Role : std::uint8_t {
    Text,      // formulas and the rest of the page
    Frame,     // the table's borders
    Label,     // \Bj, Ai\, B1, A1, alfa, betta
    Cost,      // C[i,j]
    Amount,    // supplies, demands, the plan's amounts
    BasicZero, // a 0 the first table adds to a degenerate plan
    Estimate,  // (d) of an empty cell
    Entering,  // the X of the entering cell
    Mark,      // (+) and (-) on the cycle
    Potential, // alfa and betta
    Title,     // "Tablica N1"
    Message,   // "Tuik esep", "Ashik esep"
    End,       // "Sheshim tiimdi"
};

struct RoleShade {
    Role role;
    std::string_view className; // the class of the page's elements in that role
    std::uint8_t screenColour;  // the colour the screen shows it in
    std::string_view shade;     // #rrggbb, printed on white
};

// Every role, in the order of Role.
std::span<const RoleShade> RoleShades();
const RoleShade& ShadeOf(Role role);
