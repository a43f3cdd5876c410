#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Geometry.h"

namespace orbit::desktop {

/// During a play E, D, I and K are fingers in the four lanes, and Space is one in the centre.
std::optional<Vec2> fingerForKey(std::string_view key);

}  // namespace orbit::desktop
