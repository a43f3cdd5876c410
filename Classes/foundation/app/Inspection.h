#pragma once

#include <optional>
#include <string>

/// What a tool may ask of the game beyond what a player can reach.
namespace orbit::inspection {

/// Shows a screen that nothing leads to, by its name. False for an unknown name.
bool openScreen(const std::string& name);

/// The clock of the running play, in seconds.
std::optional<float> playClock();

}  // namespace orbit::inspection
