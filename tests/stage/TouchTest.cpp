/*
 * Sends fingers, wheel turns and keys to a stage and reads from `said` who heard them. Input is
 * delivered within the call, whereas scrolling and snapping need frames to settle. The tests cover
 * the order of listeners, widgets, nested scrolling, text entry and message boxes.
 */
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "tests/stage/Stage.h"

namespace orbit {
namespace {

class Touching : public Stage {
protected:
    // Claiming a touch by returning true does not keep it from later listeners; only `swallows`
    // does.
    TouchListener claiming(std::string word) {
        return {.began = [this, word](const Touch&) { return said += word, true; }};
    }

    /// It says B, M, E and C for the four events.
    template <class T = Button>
    T* addWidget(Node& parent, Rect box) {
        T* widget = make<T>();
        widget->setSize(box.size());
        widget->setPosition(box.centre());
        widget->onTouch([this](Widget*, TouchEvent event) { said += "BMEC"[static_cast<int>(event)]; });
        return parent.addChild(widget);
    }

    std::string drag(Vec2 from, Vec2 to) {
        finger(TouchEvent::Began, from), finger(TouchEvent::Moved, to);
        // The finger rests for half a second before it lifts, so the lift comes well after the
        // last movement.
        frames(30);
        finger(TouchEvent::Ended, to);
        // Emptying `said` lets each drag be checked on its own.
        return std::exchange(said, {});
    }
};

TEST_F(Touching, ListenersAreAskedInOrderUntilOneSwallows) {
    Node* low = scene().addChild(make<Node>(), 1);
    Node* top = scene().addChild(make<Node>(), 2);
    Node* behindTop = top->addChild(make<Node>(), -1);
    Node* deep = scene().addChild(make<Node>(), 0);
    scene().addChild(make<Camera>(4, 3));
    deep->setCameraMask(4);
    // Negative priorities come first, then nodes from front to back, then positive ones. "deep"
    // has the lowest z but is drawn by the added camera, over the rest; "behind" lies under its
    // parent yet above "low".
    const std::array listeners{input::listen(1, claiming("late ")),
                               input::listen(*low, claiming("low ")),
                               input::listen(*behindTop, claiming("behind ")),
                               input::listen(*top, claiming("top ")),
                               input::listen(*deep, claiming("deep ")),
                               input::listen(-1, claiming("early "))};
    const auto batch = input::listen(
        1, TouchesListener{.began = [&](const Touches& touches) { said += "batch" + std::to_string(touches.size()); }});
    tap({5, 5});
    EXPECT_EQ(std::exchange(said, {}), "early deep top behind low late batch1");

    // Swallowing is read after the handler, so it can be decided touch by touch.
    listeners[5]->began = [&](const Touch& touch) { return listeners[5]->swallows = touch.id == 2, true; };
    // Only touch 2 is swallowed, so the others hear touches 1 and 3, and the batch holds two. The
    // new handler says nothing, hence no "early".
    input::touch(TouchEvent::Began, {{1, {5, 5}}, {2, {5, 5}}, {3, {5, 5}}});
    EXPECT_EQ(said, "deep top behind low late deep top behind low late batch2");
}

TEST_F(Touching, AWidgetTakesTouchesOnlyWhereItShows) {
    auto* clip = scene().addChild(make<Panel>(Size{100, 100}));
    clip->setClipping(true);
    // The button spans 50 to 150 but is clipped at 100. Lifting at 10, outside it, gives a cancel
    // instead of an end, and a touch at 120 is on the button but out of sight.
    Button* button = addWidget(*clip, {50, 0, 100, 100});
    EXPECT_EQ(drag({60, 50}, {90, 50}), "BME");
    EXPECT_EQ(drag({60, 50}, {10, 50}), "BMC");
    EXPECT_EQ(drag({120, 50}, {120, 50}), "");

    const std::function<void(bool)> switches[] = {[&](bool on) { clip->setVisible(on); },
                                                  [&](bool on) { button->setEnabled(on); },
                                                  [&](bool on) { button->setTouchEnabled(on); }};
    for (const auto& set : switches) {
        set(false);
        EXPECT_EQ(drag({60, 50}, {60, 50}), "");
        set(true);
    }
}

TEST_F(Touching, ACheckBoxHasToggledBeforeItsHandlerAndASliderFollowsTheFinger) {
    auto* box = addWidget<CheckBox>(scene(), {0, 0, 50, 50});
    box->onTouch([&](Widget*, TouchEvent) { said += box->isSelected() ? "+" : "-"; });
    tap({25, 25});
    EXPECT_EQ(said, "-+");

    auto* slider = addWidget<Slider>(scene(), {100, 200, 200, 10});
    // The bar runs from 100 to 300, so x 250 is 75 percent; the finger's height no longer matters
    // once it has hold.
    drag({110, 205}, {250, 400});
    EXPECT_EQ(slider->percent(), 75);
}

TEST_F(Touching, ADragGoesToTheNearestViewThatScrollsThatWayAndCancelsTheChild) {
    auto* sideways = scene().addChild(make<ScrollView>(Size{300, 200}, ScrollView::Direction::Horizontal));
    sideways->setInnerSize({900, 200});
    auto* list = sideways->addChild(make<ListView>(Size{300, 200}));
    // The list places its rows itself: ten of 50 make 500, which in a view of 200 leaves 300 to
    // scroll.
    for (int i = 0; i < 10; ++i) addWidget(*list, {0, 0, 300, 50});
    list->onSelect([&](ListView* sender) { said += std::to_string(sender->selectedIndex()); });

    // Two points of movement still count as a tap. Height 120 is 80 below the top, in row 1; after
    // scrolling by 100 it is 180, in row 3.
    EXPECT_EQ(drag({150, 120}, {152, 122}), "BME1");
    EXPECT_EQ(drag({150, 20}, {150, 120}), "BC");
    EXPECT_EQ(drag({150, 120}, {150, 120}), "BME3");
    EXPECT_EQ(drag({150, 100}, {50, 100}), "BC");
    EXPECT_EQ(Vec2(sideways->scroll(), list->scroll()), Vec2(100, 100));

    input::wheel({50, 100}, {0, 9999});
    frames(60);
    EXPECT_EQ(list->scroll(), 300);
    // The list is already at its end, so this pulls it beyond.
    drag({50, 10}, {50, 190});
    frames(60);
    EXPECT_EQ(list->scroll(), 300) << "it springs back from beyond its end";
}

TEST_F(Touching, PagesSnap) {
    auto* pages = scene().addChild(make<PageView>(Size{200, 100}));
    for (int i = 0; i < 3; ++i) pages->addChild(make<Panel>(Size{200, 100}));
    // Dragging 40 of 200 points falls back to the first page; dragging 170 goes on to the second.
    for (const auto& [to, scroll] : {std::pair{150.f, 0}, {20.f, 200}}) {
        drag({190, 50}, {to, 50});
        frames(60);
        EXPECT_EQ(pages->scroll(), scroll);
    }
}

TEST_F(Touching, AFieldHasTheKeyboardFromATapUntilATouchElsewhere) {
    auto* field = addWidget<TextField>(scene(), {0, 0, 200, 40});
    field->setMaxLength(3);
    tap({10, 10});
    // The limit counts letters, not bytes: "별" is dropped, erasing takes the whole of "도", and the
    // touch elsewhere keeps the unfinished "빛" as text.
    input::keyboardOwner()->insertText("a궤도별");
    input::keyboardOwner()->eraseLetter();
    input::keyboardOwner()->showComposition("빛");
    tap({500, 500});
    EXPECT_EQ(field->text(), "a궤빛");
    EXPECT_EQ(input::keyboardOwner(), nullptr);
}

TEST_F(Touching, AMessageBoxOutlivesItsSceneAndKeepsTouchesAndTheBackKeyFromTheNext) {
    showMessageBox("Text", "Title");
    showMessageBox("Text", "Title");
    Director::get().replaceScene(make<Scene>());
    frames(1);
    const auto touches = input::listen(-5, claiming("touch "));
    const auto keys = input::listen(1, KeyListener{say("key ")});
    // In the first round neither listener hears anything, not even the one at priority -5. That
    // one tap and one Back clear both boxes, so the second round reaches them.
    for (int round = 0; round < 2; ++round) tap({5, 5}), input::keyReleased(Key::Back), said += "| ";
    EXPECT_EQ(said, "| touch key | ");
}

}  // namespace
}  // namespace orbit
