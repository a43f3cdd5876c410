// MONKEY_EVENTS and MONKEY_SEED make the runs longer, and others.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "foundation/Screen.h"
#include "platform/scene/Director.h"
#include "template/Routes.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/Game.h"

namespace orbit::test {
namespace {

// A value that is set but is no number becomes 0, not the fallback. With MONKEY_EVENTS at 0 the
// test still runs until it has left its first scene.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

// A hidden node hides its whole subtree, but a disabled widget is only left out itself: its
// children are still visited.
void collectTouchable(const Node& node, std::vector<Vec2>& centres) {
    if (!node.isVisible()) return;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (widget && widget->isTouchEnabled() && widget->isEnabled()) centres.push_back(node.worldBox().centre());
    for (const Node* child : node.children()) collectTouchable(*child, centres);
}

/// Does at random what a player can do. It aims at widgets more often than not, or it would get nowhere.
class Monkey {
public:
    Monkey(Game& game, size_t seed) : m_game(game), m_random(seed) {}

    // One roll picks the action: 40% taps, 25% finger moves, 1.5% back, 2.5% typing, 2% wheel,
    // 0.5% background, and the remaining 28.5% let time pass. An added or reordered draw changes
    // every later step of a run, so a seed that once showed a failure may no longer do so.
    void act() {
        const int roll = below(1000);
        if (roll < 400) return m_game.tapAt(target());
        if (roll < 650) return useFinger(below(kFingers));
        if (roll < 665) return m_game.pressBack();
        if (roll < 690) return void(m_game.type(word()));
        if (roll < 710) return input::wheel(target(), {0, static_cast<float>(below(600) - 300)});
        if (roll < 715) return visitBackground();
        // Mostly a few ordinary frames; now and then a very slow one.
        m_game.setFrameTime(roll < 730 ? 0.001f * static_cast<float>(below(2000))
                                       : 0.004f * static_cast<float>(1 + below(12)));
        // Rolls 715 to 729 give one frame of 0 to 1.999 seconds; higher ones give 0 to 19 frames
        // of 0.004 to 0.048 seconds.
        for (int frames = roll < 730 ? 1 : below(20); frames > 0; --frames) m_game.frame();
        // Put back so that frames run by other actions, such as the background visit, take the
        // usual time.
        m_game.setFrameTime(1.f / 60);
        if (roll % 16 == 0) m_game.host().list();
    }

private:
    static constexpr int kFingers = 3;

    // Gives 0 to limit - 1. The limit must not be 0, which is why target() checks for an empty
    // list before it draws.
    int below(int limit) { return static_cast<int>(m_random() % limit); }

    Vec2 target() {
        std::vector<Vec2> centres;
        collectTouchable(Director::get().overlay(), centres);
        // The scene's widgets count only when the overlay offers none, so an open overlay draws
        // the aimed taps to itself.
        if (centres.empty()) collectTouchable(*Director::get().runningScene(), centres);
        std::erase_if(centres, [](Vec2 centre) { return !Rect::of(kScreenSize).contains(centre); });
        // Three times in four a widget's centre, otherwise any point on the screen. With no widget
        // in sight it is always a random point.
        if (!centres.empty() && below(4) > 0) return centres[below(static_cast<int>(centres.size()))];
        return kScreenSize.at({static_cast<float>(below(1000)) / 1000, static_cast<float>(below(1000)) / 1000});
    }

    std::string word() {
        // The whole array is built on each call, so two numbers are drawn whichever word is
        // picked. Among the words are the empty one, format directives and a byte that is not
        // valid UTF-8.
        const std::string words[] = {
            "", "a", "a@b.c", "%s%n\xFF", "별" + std::to_string(below(9999)), "Ape" + std::to_string(below(9999))};
        return words[below(std::size(words))];
    }

    /// A finger that is down is soon lifted, since most screens take one at a time.
    void useFinger(int id) {
        // The id matters only for a new touch; moving and lifting take the lowest finger that is
        // down. With one down, a call begins a touch in 1 of 4 cases, moves in 3 of 16 and lifts
        // in 9 of 16.
        if (m_down.empty() || below(4) == 0) {
            m_game.touch(TouchEvent::Began, id, m_down[id] = target());
        } else if (const auto finger = m_down.begin(); below(4) == 0) {
            m_game.touch(TouchEvent::Moved, finger->first, finger->second = target());
        } else {
            m_game.touch(TouchEvent::Ended, finger->first, finger->second);
            m_down.erase(finger);
        }
    }

    void visitBackground() {
        m_game.host().setInBackground(true);
        m_game.frame();
        m_game.host().setInBackground(false);
    }

    Game& m_game;
    std::mt19937 m_random;
    std::map<int, Vec2> m_down;
};

// The keys must match the names given to INSTANTIATE_TEST_SUITE_P below, since at() throws for a
// name that is not here.
const std::map<std::string, void (*)(Game&)> kStarts{
    {"Title", [](Game&) {}},
    {"Login", [](Game& game) { game.run(1), game.show(routes::makeLoginScene()); }},
    {"MusicSelection", [](Game& game) { game.signIn(), game.show(routes::makeMusicSelectScene()); }},
    {"Dashboard", [](Game& game) { game.signIn(), game.show(routes::makeDashboardScene()); }},
    {"Play", [](Game& game) { game.signIn(), startPlay(game, 603); }},
    {"Result",
     [](Game& game) {
         game.signIn(), game.skipTutorials(), startPlay(game, 101);
         AutoPlayer(game, 101).playToEnd();
         game.awaitScene("ResultScene");
     }},
};

using MonkeyOn = testing::TestWithParam<std::string>;

TEST_P(MonkeyOn, BreaksNothingAndIsNeverTrapped) {
    // A screen that this many events do not lead away from has no way on.
    constexpr int kLongestStay = 20'000;
    const int events = fromEnvironment("MONKEY_EVENTS", 3000), seed = fromEnvironment("MONKEY_SEED", 1);
    Game game({.seed = seed});
    // Seeds the C library's generator as well, so that draws from it repeat with the seed.
    srand48(seed);
    kStarts.at(GetParam())(game);

    // The start's name goes into the seed, so the starts do not all replay one sequence of rolls.
    Monkey monkey(game, std::hash<std::string>()(GetParam()) + seed);
    std::map<std::string, int> eventsByScene;
    // At the least it has to get away from the first scene.
    for (int event = 0, stay = 0; event < events || stay == event; ++event, ++stay) {
        const std::string scene = game.scene();
        // The picture is taken only on failure, as the message is not evaluated otherwise.
        ASSERT_LT(stay, kLongestStay) << scene << (game.shot("trapped.png") ? ", as in trapped.png" : "");
        ++eventsByScene[scene];
        monkey.act();
        // The loop's ++stay turns this into 0. After a first change at event 5, event 6 starts
        // with stay 0; the two never meet again, so from then on only the event count keeps the
        // loop going.
        if (game.scene() != scene) stay = -1;
    }
    for (const auto& [name, count] : eventsByScene) std::printf("%s: %d events\n", name.c_str(), count);
}

INSTANTIATE_TEST_SUITE_P(Each, MonkeyOn,
                         testing::Values("Title", "Login", "MusicSelection", "Dashboard", "Play", "Result"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orbit::test
