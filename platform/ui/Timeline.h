#pragma once

#include <json/value.h>

#include <array>
#include <memory>

#include "platform/scene/Node.h"

namespace orbit {

struct FrameRange {
    static constexpr int kEnd = -1;

    int from = 0;
    int to = kEnd;
    bool loop = false;
    float speed = 1;

    constexpr FrameRange looped() const { return {from, to, true, speed}; }
    constexpr FrameRange atSpeed(float factor) const { return {from, to, loop, factor}; }
};

/// The keyed tracks of one layout file.
class Timeline {
public:
    static constexpr float kFramesPerSecond = 60;

    /// Adds the "anim" of the node that `path` leads to. False for a property, a key or an ease that makes no sense.
    bool addTracks(const std::vector<std::string>& path, const Json::Value& anim);
    /// The frame of the last key.
    int length() const { return m_length; }
    /// Shows the range's first frame at once and plays the rest, in place of an earlier run of this timeline there.
    void play(Node& node, FrameRange range) const;

private:
    using Value = std::array<float, 3>;

    struct Key {
        float frame;
        Value value;
        std::string image;
        Ease ease;
    };

    struct Track {
        void (*apply)(Node& node, const Value& value, const Key& last);
        std::vector<Key> keys;

        void show(Node& node, float frame) const;
    };

    struct Target {
        std::vector<std::string> path;
        std::vector<Track> tracks;
    };

    static std::optional<Track> readTrack(const std::string& property, const Json::Value& keys);

    static inline int s_count = 0;
    const int m_actionTag = -1000 - s_count++;
    std::vector<Target> m_targets;
    int m_length = 0;
};

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(const Json::Value& value);

}  // namespace orbit
