/*
 * Gives the screens access by path to the nodes of a layout, and builds badges, popups, a touch
 * filter and a scrolling title on top of it. The setters look their node up with nodeAt() and do
 * nothing when the lookup or the cast to the needed type fails, so a misspelt path goes unnoticed.
 * What has to last between calls lives in the nodes themselves: startMarquee() and stopMarquee()
 * find each other's work by an action tag and by the copy's name.
 */
#include "foundation/Screen.h"

#include "foundation/TouchFilter.h"
#include "platform/core/Settings.h"
#include "platform/input/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Controls.h"
#include "repository/InfoRepository.h"
#include "repository/Scoring.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

constexpr unsigned kTouchCameraFlag = 4;
constexpr int kTouchCameraDepth = 3, kTouchCameraZ = 20, kTouchFilterZ = 10000;

// A tag of its own lets stopMarquee() end the scrolling without touching the title's other
// actions.
constexpr int kMarqueeTag = 10;

/// Its widgets go on swallowing touches, so that none falls through to the screen behind.
void dropHandlers(Node& node) {
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->onTouch({});
        widget->onClick({});
    }
    // Plain nodes are walked through as well, since a widget may sit below one.
    for (Node* child : node.children()) dropHandlers(*child);
}

}  // namespace

std::string localizedLayout(const std::string& file) {
    const std::string language = settings::language();
    if (language != "ko" && language != "ja") return file;
    // Without a dot, rfind() gives npos and min() turns that into the end of the name: "board"
    // becomes "board_ko".
    return std::string(file).insert(std::min(file.rfind('.'), file.size()), "_" + language);
}

std::string textAt(Node* root, std::string_view path) {
    const Node* node = nodeAt(root, path);
    // A missing node and an empty text give the same answer.
    return node ? node->text() : std::string();
}

void setText(Node* root, std::string_view path, const std::string& text) {
    if (Node* node = nodeAt(root, path)) node->setText(text);
}

void setTextColor(Node* root, std::string_view path, Color color) {
    if (auto* label = nodeAt<Label>(root, path)) label->setTextColor(color);
}

void setImage(Node* root, std::string_view path, const std::string& file) {
    if (Node* node = nodeAt(root, path)) node->setImage(file);
}

void setVisible(Node* root, std::string_view path, bool visible) {
    if (Node* node = nodeAt(root, path)) node->setVisible(visible);
}

void setEnabled(Node* root, std::string_view path, bool enabled) {
    if (auto* widget = nodeAt<Widget>(root, path)) widget->setEnabled(enabled);
}

void setTouchEnabled(Node* root, std::string_view path, bool enabled) {
    if (auto* widget = nodeAt<Widget>(root, path)) widget->setTouchEnabled(enabled);
}

void setSelected(Node* root, std::string_view path, bool selected) {
    if (auto* box = nodeAt<CheckBox>(root, path)) box->setSelected(selected);
}

void setPercent(Node* root, std::string_view path, float percent) {
    Node* node = nodeAt(root, path);
    if (auto* bar = dynamic_cast<LoadingBar*>(node)) bar->setPercent(percent);
    if (auto* timer = dynamic_cast<ProgressTimer*>(node)) timer->setPercent(percent);
    // A slider takes whole percents from 0 to 100: 99.9 becomes 99 and 120 becomes 100.
    if (auto* slider = dynamic_cast<Slider*>(node))
        slider->setPercent(static_cast<int>(std::fmin(std::fmax(percent, 0), 100)));
}

void runAction(Node* root, std::string_view path, Action action) {
    if (Node* node = nodeAt(root, path)) node->runAction(std::move(action));
}

void setCaptions(Node* root, std::initializer_list<Caption> captions) {
    for (const auto& [path, textId] : captions) setText(root, path, repository().getLanguageID(textId));
}

void setTwinCaption(Node* root, const std::string& path, int textId) {
    // Caption only views its path. The temporary string with "_0" lives until setCaptions() has
    // returned, which is long enough.
    setCaptions(root, {{path, textId}, {path + "_0", textId}});
}

void onTouch(Node* root, std::string_view path, Widget::TouchHandler handler) {
    if (auto* widget = nodeAt<Widget>(root, path)) widget->onTouch(std::move(handler));
}

void liftForKeyboard(Node* screen, TextField::Event event) {
    constexpr int kLiftTag = 100;
    constexpr float kLift = 120, kLiftSeconds = 0.1f;
    const bool opened = event == TextField::Event::KeyboardOpened;
    // The field's other events must not move the screen.
    if (!screen || (!opened && event != TextField::Event::KeyboardClosed)) return;
    // A closing that comes during the lift replaces it, so two moves never pull at the screen
    // together.
    screen->stopAction(kLiftTag);
    // The target is absolute, so repeated openings do not add up. It also means that the screen's
    // resting place has to be {0, 0}.
    screen->runAction(act::moveTo(kLiftSeconds, {0, opened && input::keyboardCoversScreen() ? kLift : 0}), kLiftTag);
}

// A name that is not in kTierNames hides them all.
void showTier(Node* holder, std::string_view tier) { showOnly(holder, kTierNames, tier); }

void showTierNumeral(Node* holder, int numeral) {
    int step = 0;
    // For 2, `step` counts 1, 2, 3 and only "tier_two" matches. A numeral outside 1 to 3 hides all
    // three.
    for (const char* name : {"tier_one", "tier_two", "tier_three"}) setVisible(holder, name, ++step == numeral);
}

void showSubStep(Node* holder, int numeral) {
    showOnly(holder, {"rank_1", "rank_2", "rank_3"}, "rank_" + std::to_string(numeral));
}

// The server counts the matches but does not keep their order, so the wins come first.
void showSeriesMarks(Node* holder, int plays, int wins) {
    for (int match = 0; match < std::ssize(kSeriesMarks); ++match) {
        Node* mark = nodeAt(holder, kSeriesMarks[match]);
        // With 2 plays and 1 win, the first mark shows "tiercheck_o", the second "tiercheck_none"
        // and "tiercheck_x", the third "tiercheck_none" alone. With no plays, `wins` is ignored.
        const bool won = plays > 0 && match < wins;
        setVisible(mark, "tiercheck_none", !won);
        setVisible(mark, "tiercheck_o", won);
        setVisible(mark, "tiercheck_x", !won && match < plays);
    }
}

void showRankLetter(Node* holder, float rate) {
    for (const std::string_view letter : kRankLetters) {
        setVisible(holder, "rank_" + std::string(letter), letter == rankLetter(rate));
    }
}

Node* addPopup(Node& parent, const std::string& file, const std::string& name, int z) {
    Node* popup = parent.addChild(loadLayout(file), z, name);
    // The position counts in the parent's coordinates, so the parent's origin has to lie in the
    // screen's corner.
    if (popup) popup->setPosition(kScreenCentre);
    return popup;
}

void closePopup(Node* popup, const std::string& file, float linger, FrameRange frames) {
    if (!popup) return;
    // Comes first, so that a second press during the closing frames cannot run a handler again.
    dropHandlers(*popup);
    playFrames(popup, file, frames);
    // The popup leaves its parent here by itself, so a caller should forget its pointer once the
    // closing has begun.
    popup->runAction(act::sequence({act::delay(linger), act::removeSelf()}));
}

TouchFilter* addTouchFilter(Node& scene) {
    scene.addChild(make<Camera>(kTouchCameraFlag, kTouchCameraDepth), kTouchCameraZ, "TouchCamera");
    auto* filter = scene.addChild(make<TouchFilter>(), kTouchFilterZ, "TouchFilter");
    // The mask has to equal the camera's flag, or that camera would not draw the filter or pass it
    // touches.
    if (filter) filter->setCameraMask(kTouchCameraFlag);
    return filter;
}

bool startMarquee(Node* title, const std::string& copyName, float pointsPerSecond) {
    const auto* label = dynamic_cast<Label*>(title);
    // These checks come before anything changes, so a title that fits, even exactly, stays as it
    // was.
    if (!label || !title->parent() || title->size().width <= title->parent()->size().width) return false;
    Label* copy = title->parent()->addChild(make<Label>(label->text(), label->style()), 0, copyName);
    if (!copy) return false;

    // One turn later the copy stands where the title began, so starting over does not show.
    const Vec2 turn{title->size().width, 0};
    const auto scroll = [&](Node& node, Vec2 start) {
        node.setPosition(start);
        // A title 300 wide at 50 points per second takes 6 seconds for a turn, then jumps back to
        // its start. The speed is a divisor and must not be 0.
        node.runAction(act::forever(act::sequence({act::moveBy(turn.x / pointsPerSecond, -turn), act::place(start)})),
                       kMarqueeTag);
    };
    // With the same anchor, an offset of one width puts the copy's left edge right at the title's
    // end.
    copy->setAnchor(title->anchor());
    scroll(*copy, title->position() + turn);
    scroll(*title, title->position());
    return true;
}

void stopMarquee(Node* title, const std::string& copyName, Vec2 home) {
    if (!title) return;
    if (title->parent()) title->parent()->removeChild(copyName);
    title->stopAction(kMarqueeTag);
    // Has to follow the stop, or the scrolling would carry the title away from `home` again. A new
    // marquee starts from this place.
    title->setPosition(home);
}

}  // namespace orbit
