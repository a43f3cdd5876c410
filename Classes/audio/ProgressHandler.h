#pragma once

namespace orbit {

/// Told the size of the last step, how much is done, and how much there is.
using ProgressHandler = void (*)(unsigned chunk, unsigned done, unsigned total);

}  // namespace orbit
