#pragma once

#include <string>

namespace orbit::desktop {

/// Tells a player who started the game from no terminal why it cannot start, and waits for them to close the notice:
/// in a box of the system's own where there is one, otherwise in a window of the game's own look.
void tellStartFailure(const std::string& reason);

/// The reason as the notice words it: a sentence that begins with a capital and ends with a full stop.
std::string asSentence(std::string reason);

}  // namespace orbit::desktop
