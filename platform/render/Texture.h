#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Surface.h"

namespace orbit {

/// A picture ready to draw. Its clear margins are neither stored nor drawn.
struct Texture {
    std::string name;
    Size size;   // Points, margins included.
    Rect inked;  // The part that `region` holds, in points from the top left.
    Region region;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The texture cache. Main thread only.
namespace textures {

/// Null, and one log line, for a picture that is missing or malformed.
TexturePtr load(const std::string& file);
/// Like load() for each, decoding side by side.
void loadAll(const std::vector<std::string>& files);
/// Decodes on another thread. `done` runs in a later frame, in the order asked, with null for a failure.
void loadAsync(const std::string& file, std::function<void(TexturePtr)> done);
/// Forgets the large pictures that nothing shows, but for a few of the latest, which the next screen may want.
void dropUnused();

/// A white spot among the small pictures, so that plain shapes batch with them.
const Region& white();

}  // namespace textures
}  // namespace orbit
