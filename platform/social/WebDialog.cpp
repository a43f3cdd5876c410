/*
 * Builds a veil over the whole screen with a web page in the middle and a title bar on top. The
 * bar's button and the back key both end in the same cancel, which removes the dialog and then
 * tells its owner. Removing the dialog from outside does not run that callback.
 */
#include "platform/social/WebDialog.h"

#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/ui/Controls.h"

namespace orbit::social {
namespace {

constexpr Size kPage{720, 512};
constexpr float kBarHeight = 56, kTitleInset = 24, kTitleSize = 22, kCrossReach = 9, kPressedScale = 0.75f;
constexpr Color kVeil{3, 5, 14, 200}, kBar{23, 38, 90};
constexpr int kBeforeTheScene = -1;

Button* closeButton() {
    auto* button = make<Button>();
    button->setSize({kBarHeight, kBarHeight});
    auto* cross = button->addChild(make<DrawNode>());
    cross->setPosition(button->size().centre());
    // The two passes draw the diagonals (-9, -9) to (9, 9) and (-9, 9) to (9, -9).
    for (const float side : {-kCrossReach, kCrossReach}) {
        cross->addSegment({-kCrossReach, side}, {kCrossReach, -side}, 1, kWhite);
    }
    button->onTouch([cross](Widget*, TouchEvent event) {
        // The cross shrinks while pressed; any event other than a move or a new press restores it,
        // so a touch that is broken off does not leave it small.
        if (event != TouchEvent::Moved) cross->setScale(event == TouchEvent::Began ? kPressedScale : 1);
    });
    return button;
}

}  // namespace

WebDialog::WebDialog(std::string title, std::function<void()> cancelled)
    : Panel(Director::get().designSize()), m_title(std::move(title)), m_cancelled(std::move(cancelled)) {}

bool WebDialog::init() {
    setFill(kVeil);
    setTouchEnabled(true);

    m_view = addChild(make<WebView>());
    m_view->setSize(kPage);
    // Lowered by half the bar, 28, to make room for the bar above: page and bar together are 568
    // high.
    m_view->setPosition(size().centre() - Vec2{0, kBarHeight / 2});

    auto* bar = addChild(make<Panel>(Size{kPage.width, kBarHeight}));
    bar->setFill(kBar);
    bar->setPosition({m_view->box().x, m_view->box().maxY()});
    // A label that cannot be made costs only the title; the dialog still opens.
    if (auto* title = bar->addChild(make<Label>(m_title, TextStyle{.font = kDisplayFont, .fontSize = kTitleSize}))) {
        title->setAnchor({0, 0.5f});
        title->setPosition({kTitleInset, kBarHeight / 2});
    }
    Button* close = bar->addChild(closeButton(), 0, "close");
    close->setPosition({kPage.width - kBarHeight / 2, kBarHeight / 2});
    close->onClick([this](Widget*) { cancel(); });

    m_backKey = input::listen(kBeforeTheScene, KeyListener{[this](Key) { cancel(); }});
    return true;
}

void WebDialog::onExit() {
    Panel::onExit();
    // The key listener's callback holds this dialog, so it is given up as soon as the dialog
    // leaves the scene.
    m_backKey.reset();
}

void WebDialog::cancel() {
    removeFromParent();
    m_cancelled();
}

}  // namespace orbit::social
