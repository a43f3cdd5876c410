/*
 * Turns layout files into node trees and plays their timelines. A file is parsed on first use into
 * a cached Layout, where survey gathers its tracks and pictures and writes missing names into the
 * JSON. loadLayout decodes those pictures, then build walks the cached JSON afresh for a new tree,
 * coming back to loadLayout for an embedded file. playFrames needs just the cached timeline.
 */
#include "platform/ui/Layout.h"

#include <map>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/LayoutNodes.h"

namespace orbit {
namespace {

struct Layout {
    Json::Value root;
    Timeline timeline;
    std::vector<std::string> pictures;  // Also those of the layouts it embeds, to be decoded side by side.
    // Set while loadLayout builds this root, which is how a nested load of the same file is
    // recognised as a cycle.
    bool building = false;
};

Layout* parsed(const std::string& file);

void notePictures(const Json::Value& node, std::vector<std::string>& pictures) {
    if (const Layout* embedded = json::text(node, "type") == "embed" ? parsed(json::text(node, "file")) : nullptr) {
        pictures.insert(pictures.end(), embedded->pictures.begin(), embedded->pictures.end());
    }
    for (const char* key : {"image", "pressed", "disabled", "checked", "bar", "thumb"}) {
        if (std::string file = json::text(node, key); !file.empty()) pictures.push_back(std::move(file));
    }
    // Takes the second element of a key: [0, "a.png"] adds a.png. A key of another shape is passed
    // over.
    for (const Json::Value& key : json::array(json::member(node, "anim"), "image")) {
        if (key.isArray() && key[1].isString()) pictures.push_back(key[1].asString());
    }
}

/// Collects what lies below `node`. An animated node without a name gets one, by which its tracks can find it.
bool survey(Json::Value& node, const std::vector<std::string>& path, const std::string& place, Layout& layout) {
    notePictures(node, layout.pictures);
    if (json::has(node, "anim") && !layout.timeline.addTracks(path, node["anim"])) return false;

    for (Json::ArrayIndex i = 0; i < json::array(node, "children").size(); ++i) {
        Json::Value& child = node["children"][i];
        if (!child.isObject()) return false;
        const std::string childPlace = place + "." + std::to_string(i);
        // The second child of the root's first child becomes "#.0.1". This must happen before the
        // path is extended, and build later gives the node the same name.
        if (json::has(child, "anim") && !json::has(child, "name")) child["name"] = childPlace;
        // Unnamed ancestors leave no step: a node "a" inside an unnamed child of the root has the
        // path {"a"}.
        std::vector<std::string> childPath = path;
        if (json::has(child, "name")) childPath.push_back(json::text(child, "name"));
        if (!survey(child, childPath, childPlace, layout)) return false;
    }
    return true;
}

std::unique_ptr<Layout> parse(const std::string& file) {
    const auto text = files::readAsset(file);
    if (!text) return nullptr;
    auto layout = std::make_unique<Layout>();
    layout->root = json::parse(*text).value_or(Json::Value());
    if (layout->root.isObject() && survey(layout->root, {}, "#", *layout)) {
        // Sorted first because unique drops just neighbouring repeats.
        std::ranges::sort(layout->pictures);
        layout->pictures.erase(std::ranges::unique(layout->pictures).begin(), layout->pictures.end());
        return layout;
    }
    logLine("malformed layout: %s", file.c_str());
    return nullptr;
}

Layout* parsed(const std::string& file) {
    static auto& layouts = *new std::map<std::string, std::unique_ptr<Layout>>;
    // The entry goes in, still null, before parsing starts. Files that embed each other therefore
    // meet a null here instead of recursing without end, and a file that failed is neither read
    // nor logged again.
    const auto [entry, isNew] = layouts.try_emplace(file);
    if (isNew) entry->second = parse(file);
    return entry->second.get();
}

Node* build(const Json::Value& source) {
    const bool embeds = json::text(source, "type") == "embed";
    Node* node = embeds ? loadLayout(json::text(source, "file")) : makeLayoutNode(source);
    if (!node) return nullptr;
    // For an embed these members go over those of the embedded root; what the entry leaves out
    // keeps the root's value.
    applyCommonMembers(*node, source);
    for (const Json::Value& child : json::array(source, "children")) node->addChild(build(child));
    if (const Json::Value& play = json::array(source, "play"); embeds && play[0].isInt() && play[1].isInt()) {
        playFrames(node, json::text(source, "file"), {play[0].asInt(), play[1].asInt(), true});
    }
    return node;
}

}  // namespace

Node* loadLayout(const std::string& file) {
    Layout* layout = parsed(file);
    if (!layout) return nullptr;
    if (layout->building) {
        logLine("malformed layout: %s embeds itself", file.c_str());
        return nullptr;
    }
    textures::loadAll(layout->pictures);
    layout->building = true;
    Node* root = build(layout->root);
    // Cleared so that one layout may embed the same file twice side by side; just nesting it in
    // itself is refused.
    layout->building = false;
    return root;
}

bool playFrames(Node* node, const std::string& file, FrameRange range) {
    const Layout* layout = node ? parsed(file) : nullptr;
    if (layout) layout->timeline.play(*node, range);
    // True says that node and layout exist, not that a track found a node to move.
    return layout != nullptr;
}

}  // namespace orbit
