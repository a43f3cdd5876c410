#pragma once

#include <memory>

#include "avatar/prototype/GatchaSelection.h"

namespace orbit {

/// A prototype of the generator that nothing leads to: one tap starts its reel and another stops it. It asks nothing
/// of the server, charges nothing and gives nothing.
class CGatcha : public Node {
public:
    bool init() override;

    void buttonZd(Widget* sender);
    void buttonPoint(Widget* sender);
    void buttonPurcharge(Widget* sender);
    void buttonPurchargeCancel(Widget* sender);

    void Touch();
    void EndMoving() { m_state = State::Settled; }
    /// The roulette has stopped on that card.
    void selectOne(CMovingNode* card, bool finalOnly);
    /// Accepts the pick and closes the roll layer.
    void selectOne();
    /// Retries.
    void buttonYes(Widget* sender);
    /// Accepts.
    void buttonNo(Widget* sender);

private:
    enum class State { Idle = 0, Rolling = 1, Ending = 2, Settled = 3 };
    enum class Choice { None, TakeOrRetry, Take };

    void offer(Choice choice);
    void closeSelection();

    Node* m_root = nullptr;
    Node* m_startMessage = nullptr;
    Node* m_generatorLayer = nullptr;
    Node* m_purchasePopup = nullptr;
    CGatchaSelection* m_selection = nullptr;
    Sprite* m_progress = nullptr;
    State m_state = State::Idle;
    CMovingNode* m_pickedCard = nullptr;
    std::shared_ptr<TouchListener> m_taps;
};

}  // namespace orbit
