/*
 * Plays by tapping what the screen shows, and reports failure to the caller where a server's fault
 * may get in the way. Waiting goes through reaches(), which gives up on a message or when time
 * runs out, so sign-in and taps return false instead of hanging. A timer lets go of a request that
 * the relay has held for long enough. The account is written out as one line from the data store
 * and one from the server's tables, so that a plain comparison finds what was lost.
 */
#include "tests/survival/Survivor.h"

#include "platform/core/Format.h"

namespace orbit::test {
namespace {

constexpr float kFrameSeconds = 0.05f, kPopupSeconds = 0.7f;

/// What closes each kind of message.
constexpr std::array kMessageButtons{"MessageBox/OK", "SystemPopup/button_ok", "RetryLayer/retry"};

}  // namespace

Survivor::Survivor(Relay& relay) : Player({.server = relay.address()}), m_relay(relay) {
    setFrameTime(kFrameSeconds);
    skipTutorials();
    host().runAheadWhile([&relay] { return relay.isHolding(); });
    m_timer->scheduleOutsideScene("late", kFrameSeconds / 2, [this](float dt) {
        // Counts only an unbroken hold and starts again from 0 after it. The release comes past 12
        // seconds, well within the 36 that reaches() waits by default.
        m_heldSeconds = m_relay.isHolding() ? m_heldSeconds + dt : 0;
        if (m_heldSeconds > kLateSeconds) m_relay.release();
    });
}

bool Survivor::reaches(const std::function<bool()>& goal, float seconds) {
    // Looking costs more than a frame does.
    constexpr float kLookEvery = 0.25f;
    // The goal is looked at before the message, so a goal that is met counts even with a message
    // on screen. 36 seconds make 144 runs of 0.25, with one last look at 0.
    for (; !goal(); seconds -= kLookEvery) {
        if (seconds <= 0 || isTold()) return false;
        run(kLookEvery);
    }
    return true;
}

bool Survivor::reachesNode(const std::string& path) {
    return reaches([&] { return isShown(path); });
}

bool Survivor::reachesScene(const std::string& name, float seconds) {
    return reaches([&] { return scene() == name; }, seconds);
}

bool Survivor::tryTaps(std::initializer_list<std::string> paths) {
    return std::ranges::all_of(paths, [&](const std::string& path) {
        if (!reachesNode(path)) return false;
        run(kPopupSeconds);
        // A message may have come up during the pause, so it is looked for again before the tap.
        return !isTold() && tap(path);
    });
}

bool Survivor::tapCircle() {
    return reaches([&] {
        // The goal itself taps, at every look until the scene changes, so a tap that comes too
        // early does no harm. On any scene but the title it succeeds at once, without a tap.
        if (!isTold() && isShown("CircleStart")) tapAt(kScreenCentre);
        return scene() != "StartScene";
    });
}

bool Survivor::trySignUp(const std::string& nickname) {
    return tryTaps({"guest_position", "EnterName/name_textfield"}) &&
           type(nickname.empty() ? freshNickname() : nickname) && tryTaps({"EnterName/02_yes", "CheckName/02_yes"});
}

bool Survivor::trySignIn(const std::string& nickname) {
    if (!tapCircle()) return false;
    if (scene() == "NewLogin" && (run(1), !trySignUp(nickname))) return false;
    return reachesScene("MusicSelectScene");
}

bool Survivor::isTold() const {
    return std::ranges::any_of(kMessageButtons, [&](const char* button) { return isShown(button); });
}

void Survivor::dismissMessages() {
    for (int messages = 0; isTold(); ++messages) {
        ASSERT_LT(messages, 10) << "the messages do not end";
        run(kPopupSeconds);
        // Stops at the first button that takes the tap, so each round closes one message.
        std::ranges::any_of(kMessageButtons, [&](const char* button) { return tap(button); });
        run(kPopupSeconds);
    }
}

bool Survivor::findWayBack() {
    // Results of the attempts are ignored, because the next round looks afresh at where the game
    // has got to. What the fifth round does is not looked at again.
    for (int screens = 0; screens < 5; ++screens) {
        run(1);
        dismissMessages();
        if (scene() == "MusicSelectScene" && !isShown("LoadingPanel")) return true;
        if (scene() == "StartScene" || scene() == "NewLogin") trySignIn();
        if (scene() == "DashBoard") tap("Button_back");
        if (scene() == "ResultScene") tryTaps({"button_return"});
    }
    return false;
}

std::string Survivor::accountHere() const {
    const sUserInfo user = repository().GetUserInfo();
    // The maps put charts and cards in order of their index, however the repository lists them. A
    // card listed twice is written twice and so breaks the agreement, while a chart keeps its last
    // entry.
    std::map<int, std::string> payments, cards;
    for (const sMyChartInfo& chart : repository().GetMyChartInfo()) {
        payments[chart.chart_idx] = format(" %d=%d", chart.chart_idx, chart.point);
    }
    for (const sAvatarInven& card : user.avatar_inven) {
        cards[card.idx] += format(" %d=%d/%d/%d", card.idx, card.avatar_idx, card.grade, card.invenExp);
    }
    std::string account =
        format("%s zd %d form %d plays %d passes %s,%s wears %d paid", user.nick.c_str(), user.zd, user.form,
               user.playcount, user.freesong.c_str(), user.freechart.c_str(), user.user_avatar);
    for (const auto& [chart, text] : payments) account += text;
    account += " cards";
    for (const auto& [card, text] : cards) account += text;
    return account;
}

// Has to match accountHere() to the letter, spaces included. Without unlocks or cards,
// group_concat() gives NULL, which printf() writes as nothing.
std::string Survivor::accountOnServer() const {
    return m_relay.sql(R"(
        SELECT printf('%s zd %d form %d plays %d passes %s,%s wears %d paid%s cards%s',
            nick, zd, form, playcount, freesong, freechart, user_avatar,
            (SELECT group_concat(printf(' %d=%d', chart, point), '') FROM unlocks WHERE player = id),
            (SELECT group_concat(printf(' %d=%d/%d/%d', idx, avatar_idx, grade, exp), '') FROM cards WHERE player = id))
        FROM players WHERE uuid = ')" +
                       repository().GetUUID() + "'");
}

void Survivor::expectAgreement() const {
    EXPECT_EQ(accountHere(), accountOnServer());
    if (!isShown("FormText")) return;
    // The space at the end keeps a form balance of 3 in the header from matching 30 on the server.
    EXPECT_THAT(accountOnServer(), testing::HasSubstr(" zd " + text("ZdText") + " form " + text("FormText") + " "));
}

}  // namespace orbit::test
