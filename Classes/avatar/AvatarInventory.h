#pragma once

#include <functional>
#include <vector>

#include "foundation/Screen.h"
#include "platform/ui/ScrollView.h"
#include "repository/Records.h"

namespace orbit {

/// The dashboard's board of owned cards: it shows them, equips one, and fuses two alike into one of the next grade.
/// A card in the grid is a layout whose tag is its position; the tag of its button is its inventory id.
class CAvatarInventory : public Node {
public:
    /// For the ids of a synthesis that failed as a whole.
    static constexpr int kNoCard = -1;

    bool init() override;

    // The grid.
    /// Rebuilds it from the data store, on the browse page.
    void showCards();
    /// Answers the card's button; its parent is the layout to be placed.
    Node* makeAvatarCard(const sAvatarInven& card);
    /// Fills the card face under `button`, and answers that.
    Node* makeAvatarCard(Node* button, const sAvatarInven& card);
    bool CardTouch(Widget* sender, TouchEvent event);
    void selectCard(Widget* /*sender*/) {}
    /// For an id that the player does not own, a card whose `avatar_idx` is -1.
    sAvatarInven getAvatarData(int idx) const;

    // Equipping.
    void installButton(Widget* sender);
    void onAvatarChangeSuccess(int idx);

    // Choosing a material and paying.
    void synthesisButton(Widget* sender);
    void showSameCards(const sAvatarInven& base);
    void synthesisCancelButton(Widget* sender);
    void synthesisContinueButton(Widget* sender);
    void showSynthesisPopup();
    void SynthPurchase(Widget* sender, TouchEvent event);
    void SynthCancel(Widget* sender, TouchEvent event);

    // The effect and the server's verdict race each other; whichever ends last shows the result.
    void goSynthesis();
    void endSysAction();
    void successSys(const sAvatarInven& card);
    void failSys(int first, int second);
    void showSuccessSys();
    void showSuccessSysLoop();
    void showFailSys();
    void successConfirm(Widget* sender, TouchEvent event);
    void failConfirm(Widget* sender, TouchEvent event);

private:
    enum class CardMode { Browse = 0, Material = 1 };
    enum class Result { None = 0, Success = 1, Failure = 2 };

    static constexpr auto kSynthesisButton = "avatar_scene_node/button_synthesis";
    static constexpr auto kContinueButton = "avatar_synthesis_node/button_continue";
    static constexpr auto kPurchasePopup = "SynthPopup", kEffect = "SynthFx", kEffectLayout = "synthesis_fx.csb";

    void showPage(CardMode mode);
    void fillGrid(const std::function<bool(const sAvatarInven&)>& isListed);
    std::vector<Node*> cardButtons() const;
    /// Null for a card that is not in the grid.
    Node* cardButton(int idx) const;
    void markSelected(const Node* selected);
    void clearEquippedMark();
    void showDetails(const sAvatarInven& card);

    /// The synthesis popups stand on the dashboard's layout, so that they cover all of it.
    Node* hostedPopup(const std::string& name) const;
    Node* hostPopup(const std::string& file, const std::string& name);
    void fillSlot(Node* popup, const std::string& slot, const sAvatarInven& card);
    /// The two cards that go in, and the one that may come out with the given experience.
    void fillSynthesisSlots(Node* popup, int resultExperience);
    void receiveVerdict(Result result);
    void showResult();
    void confirmResult(const std::string& popupName, Widget* sender, TouchEvent event);

    Node* m_pLayout = nullptr;
    int m_nSelectIdx = 0;  ///< the card on the detail panel, and the base of a synthesis
    int m_nMaterialIdx = 0;
    sAvatarInven m_resultAvatar;
    CardMode m_nCardMode = CardMode::Browse;
    Result m_nResultState = Result::None;
    bool m_bEffectEnd = true;
    ScrollView* m_grid = nullptr;
};

}  // namespace orbit
