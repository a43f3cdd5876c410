#pragma once

#include <json/value.h>

#include "platform/scene/Node.h"

namespace orbit {

/// The node that one entry of a layout describes, with the members of its own type; null for an unknown type.
Node* makeLayoutNode(const Json::Value& source);
/// Name, place, look and switches: the members that every type has.
void applyCommonMembers(Node& node, const Json::Value& source);

}  // namespace orbit
