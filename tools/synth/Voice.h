#pragma once

#include "Piece.h"

namespace synth {

/// The sound of one note at full velocity, from its first frame to the end of its release.
Signal renderNote(const std::vector<Layer>& layers, const Note& note);

}  // namespace synth
