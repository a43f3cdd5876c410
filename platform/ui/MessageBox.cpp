/*
 * Logs and records a message, then puts a MessageBox on the director's overlay unless an equal one
 * is there. Its init builds the card, the texts and the button, and listens for the back key;
 * button and key both end in close. The record of messages only grows, and its length also sets
 * the priority of the key listener.
 */
#include "platform/ui/MessageBox.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"

namespace orbit {
namespace {

constexpr Size kCard{560, 272}, kButton{176, 52};
constexpr float kMargin = 32;
constexpr settings::Words kOk{"OK", "확인", "OK"};
constexpr Color kVeil{3, 5, 14, 190}, kGlass{19, 31, 76}, kEdge{62, 84, 134}, kAccent{41, 235, 250}, kInk{7, 11, 26};

/// A plate with one cut corner and a thin edge.
Node* plate(Size size, float cut, Color fill, Color edge) {
    // Runs anticlockwise from the bottom left, with the cut at the bottom right: 560 by 272 with a
    // cut of 24 goes through (536, 0) and (560, 24).
    const std::array<Vec2, 5> outline{
        {{0, 0}, {size.width - cut, 0}, {size.width, cut}, {size.width, size.height}, {0, size.height}}};
    auto* shape = make<DrawNode>();
    shape->addPolygon(outline, fill);
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last point to the first and closes the edge.
        shape->addSegment(outline[i], outline[(i + 1) % outline.size()], 0.7f, edge);
    }
    return shape;
}

void addText(Node& parent, const std::string& text, TextStyle style, Vec2 centre) {
    style.align = Align::Center;
    style.valign = VAlign::Middle;
    style.shrink = true;
    if (Label* label = parent.addChild(make<Label>(text, style))) label->setPosition(centre);
}

class MessageBox : public Panel {
public:
    explicit MessageBox(Message message) : Panel(Director::get().designSize()), message(std::move(message)) {}

    bool init() override {
        setName("MessageBox");
        setFill(kVeil);
        setTouchEnabled(true);

        Node* card = addChild(plate(kCard, 24, kGlass, kEdge));
        // The position is the card's lower left corner, so half the card is taken off the centre.
        card->setPosition(size().centre() - kCard.centre());
        const float width = kCard.width - 2 * kMargin, middle = kCard.width / 2;
        addText(*card, message.title, {kDisplayFont, 26, kAccent, {}, {}, 1, 0, {width, 40}}, {middle, 228});
        addText(*card, message.text, {.fontSize = 22, .box = {width, 104}}, {middle, 148});

        auto* ok = card->addChild(make<Button>(), 0, "OK");
        ok->setSize(kButton);
        ok->setPosition({middle, kMargin + kButton.height / 2});
        ok->addChild(plate(kButton, 12, kAccent, kAccent));
        addText(*ok, okText(), {.font = kDisplayFont, .fontSize = 20, .color = kInk}, kButton.centre());
        ok->onTouch([this](Widget* button, TouchEvent event) {
            // Any event but Began and Moved restores the scale, so a touch that ends without a
            // press does too. This goes before close, which takes the button out of the tree.
            if (event != TouchEvent::Moved) button->setScale(event == TouchEvent::Began ? 0.95f : 1);
            if (event == TouchEvent::Ended) close();
        });
        // The message is already recorded when this runs, so the first box listens at -2 and the
        // next at -3: a later box gets a lower number. Repeats count as well.
        m_backKey = input::listen(-1 - static_cast<int>(shownMessages().size()), KeyListener{[this](Key) { close(); }});
        return true;
    }

    const Message message;

private:
    void close() {
        // The listener's handler holds a bare pointer to this box, so it goes before the box does.
        m_backKey.reset();
        removeFromParent();
    }

    std::shared_ptr<KeyListener> m_backKey;
};

std::vector<Message> g_shown;

}  // namespace

const char* okText() { return settings::inLanguage(kOk); }

void showMessageBox(const std::string& text, const std::string& title) {
    logLine("message box: %s: %s", title.c_str(), text.c_str());
    const Message message{text, title};
    // Recorded before the search, so that repeats are kept, and before the box is made, whose
    // listener priority counts it.
    g_shown.push_back(message);
    Node& overlay = Director::get().overlay();
    for (const Node* child : overlay.children()) {
        const auto* box = dynamic_cast<const MessageBox*>(child);
        // Text and title must both match; the same text under another title gets its own box.
        if (box && box->message == message) return;
    }
    overlay.addChild(make<MessageBox>(message));
}

const std::vector<Message>& shownMessages() { return g_shown; }

}  // namespace orbit
