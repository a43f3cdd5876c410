#pragma once

#include <vector>

#include "foundation/AvatarUnit.h"
#include "platform/scene/Sprite.h"
#include "repository/Records.h"

namespace orbit {

/// A card of the generator's reel. While the reel runs it moves its parent, which has to be a holder of its own, from
/// right to left, and shows another avatar each time it comes round. All cards share one reel; making a card halts
/// that and gives it back its full speed.
class CMovingNode : public Node {
public:
    static constexpr float kFullSpeed = 2500;

    /// Without candidates it draws from the catalogue.
    explicit CMovingNode(std::vector<sAvatarInven> candidates = {});
    void update(float dt) override;
    bool init() override;

    void addAvatarList(const std::vector<sAvatarInven>& candidates) { m_candidates = candidates; }
    void setStartEnd(float start, float end);

    // The reel.
    static void start();
    static void startRoll() { m_fMovingSpeed = kFullSpeed; }
    static void endRoll() { m_bEnding = true; }
    /// Brakes a reel that is ending. The screen calls it, once a frame.
    static void updateMoveSpeed(float dt);
    static float getMoveSpeed() { return m_fMovingSpeed; }
    static void stopMove();

    // The avatar.
    void setIcon();
    /// Draws the next avatar and answers its picture. `id` is written only for a candidate.
    std::string makeAvatarRandom(int& id);
    /// Shows any picture in the frame of this card's avatar.
    void addIcon(int id, const std::string& file);
    /// Turns into that card, without a draw.
    void become(const sAvatarInven& card);
    AvatarUnit getAvatar() const { return m_avatar; }
    /// By which the server knows the candidate; 0 for an avatar from the catalogue.
    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }

    // The pick. These do nothing, or answer false, until an avatar has been shown.
    void setSelect(bool on);
    bool isSelect() const;
    void setEnable(bool on);
    bool isEnable() const;
    void pickSelect();
    void pickup();

private:
    size_t drawIndex() const;

    static inline float m_fMovingSpeed = kFullSpeed;
    static inline bool m_bMoving = false;
    static inline bool m_bEnding = false;

    Node* m_layout = nullptr;
    Node* m_item = nullptr;
    Sprite* m_picture = nullptr;
    float m_startX = 0;
    float m_endX = 0;
    int m_id = 0;
    AvatarUnit m_avatar;
    std::vector<sAvatarInven> m_candidates;
};

/// Moves a card's holder to where it comes to rest, and answers how long that takes.
float glideToRest(Node& holder, Vec2 place);

}  // namespace orbit
