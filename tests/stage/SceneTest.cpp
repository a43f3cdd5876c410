/*
 * Runs scenes and nodes one virtual frame at a time. Callbacks append to `said`, so that the order
 * of events, and what did not happen, can be read from a single string. Between them the tests fix
 * the order within a frame, when nodes die and whose time runs.
 */
#include "platform/core/MainThread.h"
#include "tests/stage/Stage.h"

namespace orbit {
namespace {

/// Tells of its comings and goings.
class Witness : public Scene {
public:
    Witness(std::string& said, const std::string& name) : m_said(said) { setName(name), tell("built"); }
    ~Witness() override { tell("destroyed"); }

private:
    void onEnter() override { tell("enters"); }
    void onExit() override { tell("leaves"); }
    void tell(const char* what) { m_said += name() + " " + what + "; "; }

    std::string& m_said;
};

using Nodes = Stage;

TEST_F(Nodes, AReplacementTakesEffectBetweenFrames) {
    Director::get().replaceScene(make<Witness>(said, "old"));
    frames(1);
    said.clear();
    // Actions run before updates, so the old scene still updates after the replacement has been
    // asked for. The new scene's 0.01 s then pass within its first frame of 1/60 s.
    scene().after(0, [&] {
        Scene* next = make<Witness>(said, "new");
        next->after(0.01f, say("new acts; "));
        Director::get().replaceScene(next);
    });
    scene().schedule("update", 0, say("old updates; "));
    frames(2);
    EXPECT_EQ(said, "new built; old updates; old leaves; old destroyed; new enters; new acts; ");
    // `said` is the last member of `Stage` and is destroyed first, while a `Witness` still writes
    // to it as it leaves and dies; the running one must go before that.
    Director::get().shutDown();
}

TEST_F(Nodes, ANodeNobodyHoldsGoesAtTheFramesEnd) {
    make<Witness>(said, "loose");
    Ref<Node> held = make<Witness>(said, "held");
    auto late = held->guard(say("called"));
    frames(1);
    EXPECT_EQ(said, "loose built; held built; loose destroyed; ");
    held = nullptr;
    // The guarded callback outlives its node and must then do nothing: "called" would otherwise
    // end the string.
    late();
    EXPECT_THAT(said, testing::EndsWith("held destroyed; "));
}

TEST_F(Nodes, ANodeMayRemoveItselfItsParentAndItsSceneFromAnyCallback) {
    using Callback = std::function<void()>;
    std::shared_ptr<TouchListener> listener;
    const std::function<void(Node&, Callback)> ways[] = {
        [](Node& node, Callback call) { node.after(0, call); },
        [](Node& node, Callback call) { node.schedule("once", 0, [call](float) { call(); }); },
        [](Node& node, Callback call) { mainThread::post(node.guard(call)); },
        [&](Node& node, Callback call) {
            listener = input::listen(node, {.began = [call](const Touch&) { return call(), true; }});
            tap({1, 1});
            listener.reset();
        },
    };
    for (const auto& way : ways) {
        Node* parent = scene().addChild(make<Node>());
        Node* node = parent->addChild(make<Node>(), 0, "x");
        frames(1);
        // The name is read after node, parent and scene have all been let go, so the node must
        // live until its callback returns. One "x" for each way also shows that the repeating
        // schedule ends with its node.
        way(*node, [&] {
            node->removeFromParent();
            parent->removeFromParent();
            Director::get().replaceScene(make<Scene>());
            said += node->name();
        });
        frames(3);
    }
    EXPECT_EQ(said, "xxxx");
}

TEST_F(Nodes, AFrameRunsPostedWorkThenActionsThenUpdatesInTheOrderScheduled) {
    Node* first = scene().addChild(make<Node>(), 9);
    Node* second = scene().addChild(make<Node>(), 1);
    first->schedule("a", 0, say("1"));
    second->schedule("a", 0, say("2"));
    // "late" is scheduled while the first frame is running but starts in the second: PA12, then
    // 123. The z orders 9 and 1 play no part.
    second->after(0, [&] { said += "A", scene().schedule("late", 0, say("3")); });
    mainThread::post(say("P"));
    frames(2);
    EXPECT_EQ(said, "PA12123");
}

TEST_F(Nodes, TimeStandsStillForAPausedNodeOutsideTheSceneAndInTheBackground) {
    const Ref<Node> outside = make<Node>();
    outside->schedule("waits", 0, say("waits "));
    outside->scheduleOutsideScene("runs", 0, say("runs "));
    scene().schedule("own", 0, say("scene "));
    scene().addChild(make<Node>())->schedule("own", 0, say("child "));
    // Pausing the scene stops its own schedule but not its child's. In the background even the
    // node that runs outside the scene stands still.
    scene().pause();
    frames(1);
    host.setInBackground(true);
    frames(5);
    EXPECT_EQ(said, "runs child ");
}

TEST_F(Nodes, ActionsKeepTimeAtAnyFrameRateAndCopiesRunApart) {
    // A lap takes 0.5 s and moves 100 points, so two seconds make 400. At one frame a second each
    // step spans two laps, so time left over from one action must carry into the next. All three
    // nodes run this same object, so progress cannot be kept in it.
    const Action lap = act::forever(act::sequence({act::moveBy(0.25f, {100, 0}), act::delay(0.25f)}));
    for (const int rate : {1, 7, 144}) {
        Node* node = scene().addChild(make<Node>());
        node->runAction(lap);
        node->runAction(act::together({act::moveBy(1, {0, 50}), act::sequence({act::fadeOut(0.5f), act::hide()})}));
        frames(2 * rate, 1.f / rate);
        EXPECT_NEAR(node->position().x, 400, 0.1) << rate;
        EXPECT_NEAR(node->position().y, 50, 0.1) << rate;
        EXPECT_FALSE(node->isVisible());
    }
}

TEST_F(Nodes, LookUpsSeeDirectChildrenOnly) {
    Node* outer = scene().addChild(make<Node>(), 0, "outer");
    Node* inner = outer->addChild(make<Node>(), 0, "inner");
    outer->addChild(make<Node>(), 0, "inner");
    EXPECT_EQ(scene().findChild("inner"), nullptr);
    // Of two children with the same name, the one added first is found.
    EXPECT_EQ(scene().find("outer/inner"), inner);
    EXPECT_EQ(scene().find<Scene>("outer/inner"), nullptr);
}

}  // namespace
}  // namespace orbit
