#include "print_shades.h"

#include <array>

#include "output.h"

namespace {

// Each shade is the screen colour's hue darkened until its contrast with
// white is at least 4.5:1; roles that share a screen colour share a shade.
constexpr std::array<RoleShade, 13> Shades{{
    {Role::Text, "text", colour::Message, "#1a1a1a"},
    {Role::Frame, "frame", colour::Frame, "#1c3f94"},
    {Role::Label, "label", colour::Label, "#1f5aa6"},
    {Role::Cost, "cost", colour::Typed, "#00707a"},
    {Role::Amount, "amount", colour::Value, "#6b5200"},
    {Role::BasicZero, "zero", colour::Message, "#5c5c5c"},
    {Role::Estimate, "estimate", colour::Pause, "#8b4513"},
    {Role::Entering, "entering", colour::Alert, "#b00020"},
    {Role::Mark, "mark", colour::Alert, "#b00020"},
    {Role::Potential, "potential", colour::Value, "#6b5200"},
    {Role::Title, "title", colour::Value, "#6b5200"},
    {Role::Message, "message", colour::Message, "#5c5c5c"},
    {Role::End, "end", colour::Alert, "#b00020"},
}};

} // namespace

std::span<const RoleShade> RoleShades() {
    return Shades;
}

const RoleShade& ShadeOf(Role role) {
    return Shades[static_cast<std::size_t>(role)];
}
