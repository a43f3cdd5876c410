#include "platform/ui/Timeline.h"

#include <charconv>
#include <map>

namespace orbit {
namespace {

const Ease* easeNamed(const std::string& name) {
    static const std::map<std::string, Ease> kEases{
        {"linear", {}},
        {"in", ease::in()},
        {"out", ease::out()},
        {"inOut", ease::inOut()},
        {"backIn", ease::backIn},
        {"backOut", ease::backOut},
        {"elasticOut", ease::elasticOut},
        {"bounceOut", ease::bounceOut},
        {"expoIn", ease::expoIn},
        {"expoOut", ease::expoOut},
        {"sineIn", ease::sineIn},
        {"sineOut", ease::sineOut},
        {"sineInOut", ease::sineInOut},
        {"step", [](float) { return 0.f; }},
    };
    const auto found = kEases.find(name);
    return found == kEases.end() ? nullptr : &found->second;
}

std::optional<std::array<float, 3>> readValue(const Json::Value& value) {
    if (value.isDouble() || value.isBool()) return {{value.asFloat(), value.asFloat(), 0}};
    if (value.isArray() && value[0].isDouble() && value[1].isDouble()) {
        return {{value[0].asFloat(), value[1].asFloat(), 0}};
    }
    if (const auto color = parseColor(value)) return {{color->r / 255.f, color->g / 255.f, color->b / 255.f}};
    return std::nullopt;
}

}  // namespace

std::optional<Color> parseColor(const Json::Value& value) {
    std::string text = value.isString() ? value.asString() : "";
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    if (std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9]) return std::nullopt;
    return Color{uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

std::optional<Timeline::Track> Timeline::readTrack(const std::string& property, const Json::Value& keys) {
    static const std::map<std::string, decltype(Track::apply)> kProperties{
        {"pos",
         [](Node& n, const Value& v, const Key&) {
             n.setPosition({v[0], v[1]});
         }},
        {"x", [](Node& n, const Value& v, const Key&) { n.setX(v[0]); }},
        {"y", [](Node& n, const Value& v, const Key&) { n.setY(v[0]); }},
        {"scale",
         [](Node& n, const Value& v, const Key&) {
             n.setScale({v[0], v[1]});
         }},
        {"scaleX",
         [](Node& n, const Value& v, const Key&) {
             n.setScale({v[0], n.scale().y});
         }},
        {"scaleY",
         [](Node& n, const Value& v, const Key&) {
             n.setScale({n.scale().x, v[0]});
         }},
        {"rotation", [](Node& n, const Value& v, const Key&) { n.setRotation(v[0]); }},
        {"opacity", [](Node& n, const Value& v, const Key&) { n.setOpacity(static_cast<int>(v[0] + 0.5f)); }},
        {"color", [](Node& n, const Value& v, const Key&) { n.setColor(Color::fromFloats(v[0], v[1], v[2])); }},
        {"visible", [](Node& n, const Value&, const Key& last) { n.setVisible(last.value[0] != 0); }},
        {"image", [](Node& n, const Value&, const Key& last) { n.setImage(last.image); }},
    };
    const auto known = kProperties.find(property);
    if (known == kProperties.end() || !keys.isArray() || keys.empty()) return std::nullopt;

    Track track{known->second, {}};
    for (const Json::Value& key : keys) {
        if (!key.isArray() || !key[0].isDouble()) return std::nullopt;
        const bool isImage = property == "image" && key[1].isString();
        const auto value = isImage ? Value{} : readValue(key[1]);
        const Ease* ease = easeNamed(key[2].isString() ? key[2].asString() : "linear");
        if (!value || !ease) return std::nullopt;
        track.keys.push_back({key[0].asFloat(), *value, isImage ? key[1].asString() : "", *ease});
    }
    std::ranges::stable_sort(track.keys, {}, &Key::frame);
    return track;
}

bool Timeline::addTracks(const std::vector<std::string>& path, const Json::Value& anim) {
    if (!anim.isObject()) return false;
    Target target{path, {}};
    for (const std::string& property : anim.getMemberNames()) {
        auto track = readTrack(property, anim[property]);
        if (!track) return false;
        m_length = std::max(m_length, static_cast<int>(track->keys.back().frame));
        target.tracks.push_back(std::move(*track));
    }
    m_targets.push_back(std::move(target));
    return true;
}

void Timeline::Track::show(Node& node, float frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    const Key& last = next == keys.begin() ? *next : next[-1];
    Value value = last.value;
    if (next != keys.begin() && next != keys.end()) {
        const float progress = (frame - last.frame) / (next->frame - last.frame);
        const float eased = last.ease ? last.ease(progress) : progress;
        for (size_t i = 0; i < value.size(); ++i) value[i] += (next->value[i] - value[i]) * eased;
    }
    apply(node, value, last);
}

void Timeline::play(Node& node, FrameRange range) const {
    // A null node stands for the one that the action runs on: holding that would keep it alive for ever.
    std::vector<std::pair<const Target*, Ref<Node>>> found;
    for (const Target& target : m_targets) {
        Node* at = &node;
        for (const std::string& name : target.path) at = at ? at->findDescendant(name) : nullptr;
        if (at) found.emplace_back(&target, at == &node ? nullptr : at);
    }

    const int last = range.to == FrameRange::kEnd ? m_length : range.to;
    const auto frames = static_cast<float>(std::max(last - range.from, 0));
    const auto show = [found = std::move(found), from = range.from, frames](Node& root, float progress) {
        for (const auto& [target, at] : found) {
            for (const Track& track : target->tracks) track.show(at ? *at : root, from + frames * progress);
        }
    };
    node.stopAction(m_actionTag);
    show(node, 0);
    if (frames == 0 || range.speed <= 0) return;
    const Action once = act::tween(frames / kFramesPerSecond / range.speed, show);
    node.runAction(range.loop ? act::forever(once) : once, m_actionTag);
}

}  // namespace orbit
