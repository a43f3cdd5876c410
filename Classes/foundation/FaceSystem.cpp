/*
 * Places a face picture on a character's body and joins the two. The face data is read from JSON
 * into a map by character id when getInstance() is first called. getFaceSprite() turns a stored
 * corner into a placed sprite, and getFullSprite() passes it with the body to flatten() for one
 * texture, or to composeLive() for a small node tree. A body without a matching face passes
 * through unchanged.
 */
#include "foundation/FaceSystem.h"

#include "foundation/JsonFile.h"
#include "platform/core/Format.h"
#include "platform/scene/DrawNode.h"

namespace orbit {
namespace {

constexpr auto kFaceFile = "avatar_res/chara_all_face.json";
constexpr Size kBodySize{512, 640};
constexpr Color kStencilColor{0, 255, 0};
constexpr int kBakedFaceZ = 10;

float readFloat(const Json::Value& object, const char* key) { return static_cast<float>(json::number(object, key)); }

CCharData readCharacter(const Json::Value& entry) {
    CCharData character{json::integer(entry, "Id"), {readFloat(entry, "Width"), readFloat(entry, "Height")}, {}};
    for (const Json::Value& face : json::array(entry, "FaceData")) {
        character.faces[json::integer(face, "Id")] = {readFloat(face, "x"), readFloat(face, "y")};
    }
    return character;
}

/// The body is cut away under the face, so that it does not show through when the whole fades.
Sprite* composeLive(Sprite& body, Sprite& face) {
    // The container takes over the body's anchor, position and size first, because the body's own
    // are reset below. The caller must then place the returned container and no longer the body.
    auto* container = make<Sprite>();
    container->setAnchor(body.anchor());
    container->setPosition(body.position());
    container->setSize(body.size());
    container->addChild(&face);

    auto* stencil = make<DrawNode>();
    stencil->addRect(face.box(), kStencilColor);
    auto* aroundFace = container->addChild(make<ClippingNode>(stencil, true));
    body.removeFromParent();
    // Inside the container the body starts at the origin, the same space in which the face was
    // placed, so the two stay aligned.
    body.setPosition({});
    body.setAnchor({});
    aroundFace->addChild(&body);

    for (Node* part : std::initializer_list<Node*>{&body, &face, aroundFace, container}) part->setCascadeOpacity(true);
    return container;
}

Sprite* flatten(const Sprite& body, Sprite& face) {
    // Works on a second sprite of the same texture, so the caller's body keeps its parent and
    // gains no child. The vertical flip is carried over by hand.
    auto* copy = make<Sprite>(body.texture());
    if (!copy) return nullptr;
    copy->setFlipY(body.isFlippedY());
    copy->setPosition(copy->size().centre());
    copy->addChild(&face, kBakedFaceZ);
    return make<Sprite>(renderToTexture(*copy, body.size()));
}

}  // namespace

CFaceSystem* CFaceSystem::getInstance() {
    static CFaceSystem* const instance = [] {
        auto* system = new CFaceSystem;
        system->LoadFaceFile();
        return system;
    }();
    return instance;
}

void CFaceSystem::LoadFaceFile() {
    if (!files::exists(kFaceFile)) return;
    // Cleared only once the file is known to exist, so a missing file keeps the data loaded
    // before. A malformed one leaves the map empty.
    m_characters.clear();
    const Json::Value root = readJsonFile(kFaceFile);
    for (const Json::Value& entry : json::array(root, "CharData")) {
        const CCharData character = readCharacter(entry);
        // A character with an empty size is dropped, since getFaceSprite() divides by its width
        // and height.
        if (!character.size.empty()) m_characters[character.id] = character;
    }
}

Sprite* CFaceSystem::getFaceSprite(int characterId, int faceId) const {
    const auto found = m_characters.find(characterId);
    if (found == m_characters.end() || !found->second.faces.contains(faceId)) return nullptr;
    auto* face = make<Sprite>(format("avatar_res/face_data/face_%06d%06d.png", characterId, faceId));
    if (!face) return nullptr;

    const CCharData& character = found->second;
    const Vec2 corner = character.faces.at(faceId);
    face->setAnchor({0, 1});
    // Scales the corner from the character's units to the body's points and turns y round, as the
    // data measures down from the top. For a size of 1024 by 1280, the corner 400, 300 lands at x
    // 200 and y 640 - 150 = 490.
    face->setPosition({corner.x * kBodySize.width / character.size.width,
                       kBodySize.height - corner.y * kBodySize.height / character.size.height});
    return face;
}

Sprite* CFaceSystem::getFullSprite(Sprite* body, int characterId, int faceId, bool bake) const {
    Sprite* face = body ? getFaceSprite(characterId, faceId) : nullptr;
    // A null body takes this way too, and comes back as null.
    if (!face) return body;
    return bake ? flatten(*body, *face) : composeLive(*body, *face);
}

Sprite* makeAvatarSprite(const AvatarUnit& avatar, int faceId) {
    auto* body = make<Sprite>(avatar.getFileNameLarge());
    return CFaceSystem::getInstance()->getFullSprite(body, avatar.characterId(), faceId, false);
}

}  // namespace orbit
