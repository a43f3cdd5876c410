#pragma once

#include "platform/ui/Timeline.h"

namespace orbit {

// docs/layouts.md describes the files. Each is parsed once; one that is missing or malformed gives one log line.

/// A fresh node tree, or null.
Node* loadLayout(const std::string& file);

/// Plays a range of the file's timeline on any node; see Timeline::play. False when the node or the file is missing.
bool playFrames(Node* node, const std::string& file, FrameRange range = {});

/// Shows one frame and stays there.
inline bool showFrame(Node* node, const std::string& file, int frame) { return playFrames(node, file, {frame, frame}); }

}  // namespace orbit
