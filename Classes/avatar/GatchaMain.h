#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "avatar/GeneratorParts.h"
#include "avatar/MovingNode.h"

namespace orbit {

/// The dashboard's avatar generator. The server sends candidates, the reel rolls them past, four come to rest, and a
/// roulette picks one, which the player takes or pays to strike out. One board serves one generation.
class CGatchaMain : public Node {
public:
    void update(float dt) override;
    bool init() override;
    /// Builds the screen afresh, with the event pages and the launch button.
    void reset();

    // The launch.
    void buttonLaunch(Widget* sender, TouchEvent event);
    void goLaunch();
    void showCards();
    void setGatchaImages();

    // Paying for a generation. The server decides whether the player can.
    void buttonGenerate(Widget* sender, TouchEvent event);
    void goGenerate();
    void buttonPurcharge(Widget* sender, TouchEvent event);
    void buttonPurchargeCancel(Widget* sender, TouchEvent event);
    void goRoll();
    void goPurchaseCancel();
    /// The request was refused, or got no answer.
    void onBuyAvatarFail();

    // The roll.
    void onStartGotcha(const std::vector<sAvatarInven>& candidates);
    void startLoopEffect();
    void endLoopEffect();
    /// Asks the reel to stop now.
    void Touch();
    void EndAllRoll();
    /// Gives each of 0 to 14 once before it repeats any.
    int getRandomAvatarIndex();

    // The roulette and its pick.
    void selectOne(float dt);
    void showSelectButtons(bool final, bool show);
    /// The server has stored the pick.
    void onStartGotcha(const sAvatarInven& obtained);
    /// It has not: the picked card turns into the one that the player owns.
    void onPickFail();
    void buttonPickup(Widget* sender, TouchEvent event);
    void goPickup();
    /// Waits for the server's word on the pick, if that is still to come.
    void showNewAvatar();

    // The retry. It is charged with the next pick.
    void buttonRetry(Widget* sender, TouchEvent event);
    void goRetry();
    void showRetryPopup();
    void buttonRetryOk(Widget* sender, TouchEvent event);
    void buttonRetryCancel(Widget* sender, TouchEvent event);
    void goRetryOk();
    void goRetryCancel();

private:
    static constexpr int kLines = 7, kCandidates = 15;
    /// How long after its release a button acts: when its effect is over, or all but at once.
    static constexpr float kAfterEffect = 0.33f, kAtOnce = 0.01f;
    static constexpr PopupButton kBuyButton{"button_purchase", "purchase_animation", "button_purchase_fx.csb"};
    static constexpr PopupButton kDeclineButton{"button_cancel", "cancel_animation", "button_cancel_fx.csb"};

    static void enablePopupButtons(Node* popup, bool enabled);

    /// The node that holds all widgets.
    Node* stage() const { return nodeAt(m_root, "screen_clip"); }
    Node* lineNode(int line) const;
    CMovingNode* pickedCard() const { return m_cards[m_cardIndex]; }
    void later(float seconds, void (CGatchaMain::*step)());
    void showScript(const std::string& stem);
    void updateHeader();
    Node* openPurchasePopup(const std::string& name);

    void buildReel();
    void addLineCard(int line, const std::vector<sAvatarInven>& candidates);
    void bindChoiceButtons();
    void addEventPages();
    void preloadPictures();

    void roll(float dt);
    void placeCards();
    CMovingNode* nearestFreeCard(Vec2 place) const;
    void startRoulette();
    void hop();
    void pick();
    void pickAnswered();

    Node* m_root = nullptr;
    Ref<Node> m_generatePopup;
    Ref<Node> m_retryPopup;
    Ref<Node> m_transition;
    Ref<Node> m_overlay;
    bool m_rolling = false;
    bool m_rouletteRunning = false;
    int m_cardIndex = 0;
    std::array<CMovingNode*, kLines> m_lineCards{};
    std::array<CMovingNode*, kPickPlaces> m_cards{};
    std::array<Vec2, kPickPlaces> m_cardPlaces{};
    std::array<Vec2, kLines> m_lineStarts{};
    float m_reelEndX = 0;
    float m_reelStartX = 0;
    float m_timer = 0;  ///< since the roll began; later since the last hop
    float m_hopInterval = 0;
    bool m_stopRequested = false;
    std::bitset<kCandidates> m_drawn;
    int m_unansweredPicks = 0;
    bool m_revealDue = false;
};

}  // namespace orbit
