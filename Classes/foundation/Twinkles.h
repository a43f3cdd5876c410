#pragma once

#include "platform/scene/Node.h"

/// The squares that light up and fade along the bottom of a backdrop.
namespace orbit::twinkles {

/// Called when a square has faded.
using Reset = void (*)(Node* layer, Node* square);

/// Adds forty to the backdrop's "Squares" node, which tints them, or where it has none to the backdrop itself.
void fill(Node* backdrop, Reset onFaded);
/// Replaces a square by a new one somewhere else.
void renew(Node* layer, Node* square, Reset onFaded);

}  // namespace orbit::twinkles
