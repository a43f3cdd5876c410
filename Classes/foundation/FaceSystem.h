#pragma once

#include <map>

#include "foundation/AvatarUnit.h"
#include "platform/scene/Sprite.h"

namespace orbit {

/// The face ids that every avatar has.
enum Face { kFaceNeutral, kFaceSmile, kFaceLaugh, kFaceAngry, kFaceSad, kFaceSpecial };

/// Where a character's faces sit on its body.
struct CCharData {
    int id = 0;
    Size size;                  ///< of the body, in the units of `faces`
    std::map<int, Vec2> faces;  ///< each face's top left corner, from the body's
};

/// Puts expressions on avatars. Main thread only.
class CFaceSystem : public Node {
public:
    /// Loads the face data on first use.
    static CFaceSystem* getInstance();

    void LoadFaceFile();

    /// The face's picture, placed in the body's points; null for an unknown character or face.
    Sprite* getFaceSprite(int characterId, int faceId) const;
    /// `body` wearing the face: one flat picture with `bake`, else a container that takes the body's place and holds
    /// it. For an unknown character or face it is `body` itself.
    Sprite* getFullSprite(Sprite* body, int characterId, int faceId, bool bake) const;

private:
    std::map<int, CCharData> m_characters;
};

/// The avatar's large picture wearing a face; null when it does not load.
Sprite* makeAvatarSprite(const AvatarUnit& avatar, int faceId);

}  // namespace orbit
