#pragma once

#include <array>

#include "avatar/GeneratorParts.h"
#include "avatar/MovingNode.h"

namespace orbit {

/// The roll layer of CGatcha, which has to be its parent: nine cards that roll, line up, and leave four to a roulette.
class CGatchaSelection : public Node {
public:
    void update(float dt) override;
    bool init() override;

    void startFirstRoll();
    void endFirstRoll();
    /// Keeps the four cards in the middle and starts the roulette.
    void EndAllRoll();
    /// Strikes out the card under the highlight and runs the roulette again.
    void retry();
    void reset() { m_state = State::Idle; }

    /// By x alone, in the points of "icon_cut"; null when there is no card.
    CMovingNode* getNearNode(Vec2 point) const;
    void setProgressSprite(Sprite* sprite) { m_progress = sprite; }

private:
    enum class State { Idle = 0, Rolling = 1, Ending = 2, Roulette = 3, Picked = 4 };

    static constexpr int kSlots = 10;

    Node* reel() const { return nodeAt(m_layout, "icon_cut"); }
    Node* itemNode(int slot) const;
    void addCards();
    void settle();
    void runRoulette(float dt);
    void hop();

    Node* m_layout = nullptr;
    Node* m_highlight = nullptr;
    std::array<CMovingNode*, kSlots> m_cards{};
    float m_timer = 0;
    float m_hopInterval = kFirstHopSeconds;
    State m_state = State::Idle;
    std::array<Vec2, kPickPlaces> m_centres{};
    std::array<bool, kPickPlaces> m_disabled{};
    int m_current = 0;
    Sprite* m_progress = nullptr;
    bool m_settled = false;
};

}  // namespace orbit
