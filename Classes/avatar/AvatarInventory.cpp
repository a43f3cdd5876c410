// The grid, the detail panel and equipping.

#include "avatar/AvatarInventory.h"

#include "avatar/CardFace.h"
#include "avatar/CardRules.h"
#include "foundation/AvatarDB.h"
#include "foundation/GameOption.h"
#include "network/NetworkManager.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr int kColumns = 4, kLeastRows = 2;
// With these numbers the four columns stand at x = 108, 271, 434 and 597.
constexpr float kGridWidth = 712, kFirstColumnX = 108, kColumnPitch = 163, kRowPitch = 220, kCardScale = 0.69f;

constexpr auto kEquippedMark = "card_selection";
constexpr FrameRange kEquipping{0, 60};
constexpr int kEquippedZ = 10;

/// The catalogue's word holds: an avatar that it lacks has the pictures of id 0.
AvatarUnit picturesOf(const sAvatarInven& card) {
    return {.id = CAvatarDB::idText(repository().GetAvatar(card.avatar_idx).idx)};
}

bool markEquipped(Node* button) {
    Node* mark = nodeAt(button, kEquippedMark);
    if (!playFrames(mark, "card_selection.csb", kEquipping)) return false;
    mark->setVisible(true);
    return true;
}

}  // namespace

bool CAvatarInventory::init() {
    m_pLayout = addChild(loadLayout(localizedLayout("avatar_inventory.csb")));
    m_grid = nodeAt<ScrollView>(m_pLayout, "avatar_item_scroll");
    // The grid functions use m_grid without a check, so a layout that lacks it fails here.
    if (!m_grid) return false;
    setCaptions(m_pLayout, {{"avatar_scene_node/avatar_detail_text", 92},
                            {"avatar_synthesis_node/synthesis_detail_text", 103},
                            {"avatar_info_header", 93},
                            {"grade_text", 95},
                            {"synthpt_text", 254},
                            {"plugin_able/plugin_header", 97},
                            {"score_text", 53}});

    onClick(m_pLayout, "avatar_scene_node/button_install", this, &CAvatarInventory::installButton);
    onClick(m_pLayout, kSynthesisButton, this, &CAvatarInventory::synthesisButton);
    onClick(m_pLayout, "avatar_synthesis_node/button_continue_0", this, &CAvatarInventory::synthesisCancelButton);
    onClick(m_pLayout, kContinueButton, this, &CAvatarInventory::synthesisContinueButton);
    setEnabled(m_pLayout, kSynthesisButton, true);

    // The equipped card is the first selection, so there is a card to act on before any touch.
    m_nSelectIdx = repository().GetUserInfo().user_avatar;
    return true;
}

sAvatarInven CAvatarInventory::getAvatarData(int idx) const {
    const std::vector<sAvatarInven> owned = repository().GetUserInfo().avatar_inven;
    // The search goes by inventory id, not by avatar: a player may own several cards of one
    // avatar.
    const auto found = std::ranges::find(owned, idx, &sAvatarInven::idx);
    return found == owned.end() ? sAvatarInven{.avatar_idx = kNoCard} : *found;
}

// --- The grid

// The mode goes with the page: a touch on a card means what the page on screen says it does.
void CAvatarInventory::showPage(CardMode mode) {
    m_nCardMode = mode;
    orbit::setVisible(m_pLayout, "avatar_scene_node", mode == CardMode::Browse);
    orbit::setVisible(m_pLayout, "avatar_synthesis_node", mode == CardMode::Material);
}

void CAvatarInventory::showCards() {
    showPage(CardMode::Browse);
    fillGrid([](const sAvatarInven&) { return true; });
    // The lookup has to follow fillGrid, which replaces the buttons.
    markEquipped(cardButton(repository().GetUserInfo().user_avatar));
}

// The area is measured for all owned cards, however few of them are listed.
void CAvatarInventory::fillGrid(const std::function<bool(const sAvatarInven&)>& isListed) {
    const std::vector<sAvatarInven> owned = repository().GetUserInfo().avatar_inven;
    // Nine cards give 9 / 4 + 1 = 3 rows; three cards would give 1 and are raised to 2.
    const int rows = std::max(static_cast<int>(owned.size()) / kColumns + 1, kLeastRows);
    // Old cards go first: their buttons carry the same tags, and cardButton() would find them
    // before the new ones.
    m_grid->removeAllChildren();
    m_grid->setInnerSize({kGridWidth, rows * kRowPitch});
    m_grid->jumpTo(0);

    int position = 0;
    for (const sAvatarInven& card : owned) {
        const Node* button = isListed(card) ? makeAvatarCard(card) : nullptr;
        // A card that is filtered out, or whose layout has no button, uses up no position, so the
        // listed ones close ranks.
        if (!button) continue;
        const int column = position % kColumns, row = position / kColumns;
        // The position goes up only here, after column and row have been taken from it.
        Node* layout = m_grid->addChild(button->parent(), 0, position++);
        layout->setName(format("card_%d", card.idx));
        layout->setScale(kCardScale);
        // Heights count from the bottom, so the first row gets the greatest y. With three rows the
        // area is 660 high, row 0 stands at 550 and row 2 at 110.
        layout->setPosition({kFirstColumnX + column * kColumnPitch, (rows - row - 0.5f) * kRowPitch});
    }
    orbit::setVisible(m_pLayout, "avatar_synthesis_node/no_material", position == 0);
    // The view holds exactly two rows, so nothing else betrays a third.
    orbit::setVisible(m_pLayout, "scroll_hint", position > kColumns * kLeastRows);
}

Node* CAvatarInventory::makeAvatarCard(const sAvatarInven& card) {
    auto* button = nodeAt<Widget>(loadLayout("avatar_inventory_item.csb"), "select_button");
    if (!button) return nullptr;
    button->onTouch(std::bind_front(&CAvatarInventory::CardTouch, this));
    button->setVisible(true);
    // CardTouch reads the inventory id back from this tag, and cardButton() searches by it.
    button->setTag(card.idx);
    return makeAvatarCard(button, card);
}

Node* CAvatarInventory::makeAvatarCard(Node* button, const sAvatarInven& card) {
    showCardFace(button, picturesOf(card).getFileNameSmall(), avatarName(card), {card.grade, card.plus, card.hologram});
    orbit::setText(button, "numb_progress", format("%d / %d", card.invenExp, experienceCeiling(card)));
    setPercent(button, "card_gauge_progress", experiencePercent(card));
    return button;
}

std::vector<Node*> CAvatarInventory::cardButtons() const {
    std::vector<Node*> buttons;
    // Relies on every layout in the grid having its button. fillGrid keeps to that by adding only
    // cards for which makeAvatarCard found one.
    for (const Node* layout : m_grid->children()) buttons.push_back(layout->findChild("select_button"));
    return buttons;
}

Node* CAvatarInventory::cardButton(int idx) const {
    const std::vector<Node*> buttons = cardButtons();
    const auto found = std::ranges::find(buttons, idx, &Node::tag);
    return found == buttons.end() ? nullptr : *found;
}

void CAvatarInventory::markSelected(const Node* selected) {
    // Compares pointers, so at most one card keeps its tab; a null `selected` clears them all.
    for (Node* button : cardButtons()) orbit::setVisible(button, "avatar_tab", button == selected);
}

bool CAvatarInventory::CardTouch(Widget* sender, TouchEvent event) {
    // Only a completed touch selects; the other phases are accepted without effect.
    if (event != TouchEvent::Ended) return true;
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
    markSelected(sender);

    (m_nCardMode == CardMode::Browse ? m_nSelectIdx : m_nMaterialIdx) = sender->tag();
    // The selection is already stored at this point. For an id below 1, or a selected card that is
    // no longer owned, the panel just stays as it was.
    if (sender->tag() < 1 || getAvatarData(m_nSelectIdx).avatar_idx == kNoCard) return true;
    // On the material page this is still the base card, because the touch wrote m_nMaterialIdx and
    // left m_nSelectIdx alone.
    showDetails(getAvatarData(m_nSelectIdx));
    // Continuing makes sense only once a material has been touched.
    if (m_nCardMode == CardMode::Material) setEnabled(m_pLayout, kContinueButton, true);
    return true;
}

// --- The detail panel

void CAvatarInventory::showDetails(const sAvatarInven& card) {
    showOnly(nodeAt(m_pLayout, "grade_node"), kGradeMarks, gradeMark(card.grade, card.plus));
    orbit::setText(m_pLayout, "avatar_name", avatarName(card));
    orbit::setText(m_pLayout, "synthpt_value", format("%d", card.synthpoint));
    // Padded to three digits: 7 shows as "007".
    orbit::setText(m_pLayout, "score_value", format("%03d", card.invenExp));
    setPercent(m_pLayout, "op_gauge", experiencePercent(card));
    orbit::setImage(m_pLayout, "portrait", picturesOf(card).getFileNameLarge());
    orbit::setVisible(m_pLayout, "portrait", true);
    orbit::setVisible(m_pLayout, "no_selection", false);
    // A card can start a synthesis only from the browse page, with synthesis points left and its
    // experience at the ceiling. On the material page this keeps the button off.
    setEnabled(m_pLayout, kSynthesisButton, m_nCardMode == CardMode::Browse && card.synthpoint > 0 && isFull(card));
}

// --- Equipping

void CAvatarInventory::clearEquippedMark() {
    for (Node* button : cardButtons()) {
        // Takes back the raised order that onAvatarChangeSuccess gave to the card equipped before.
        button->parent()->setZOrder(0);
        orbit::setVisible(button, kEquippedMark, false);
    }
}

void CAvatarInventory::installButton(Widget* /*sender*/) {
    // Nothing is sent for a card that has no button in the grid.
    if (m_nSelectIdx < 0 || !cardButton(m_nSelectIdx)) return;
    // The mark goes off before the server has answered; onAvatarChangeSuccess puts it on the card
    // that the answer names.
    clearEquippedMark();
    CNetworkManager::getInstance()->sendAvatarChange(m_nSelectIdx);
    m_nResultState = Result::None;
}

void CAvatarInventory::onAvatarChangeSuccess(int idx) {
    clearEquippedMark();
    // The order is set on the parent, since the layouts are the siblings in the grid, not the
    // buttons. It is touched only after the mark has been found and played.
    if (Node* button = cardButton(idx); markEquipped(button)) button->parent()->setZOrder(kEquippedZ);
}

}  // namespace orbit
