// Staying signed in, and what the player sees when the server fails.

#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "template/Routes.h"
#include "tests/network/Client.h"
#include "tests/support/FakeServer.h"

namespace orbit {
namespace {

// Like every screen, it takes the delegate's slot as it is built.
struct Screen : Scene, test::Spy {
    explicit Screen(const std::string& name) {
        setName(name);
        CNetworkManager::getInstance()->SetDelegate(this);
    }
};

}  // namespace

Scene* routes::makeTitleScene() { return make<Screen>("StartScene"); }

namespace test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Session : public testing::Test, public Client {
protected:
    Session() { routeTo(m_server.port()); }

    void answer(const std::string& name, const std::string& body, int status = 200) {
        m_server.answer("/ORBITUNE/" + name, {body, status});
    }

    /// The commands that the server has received since the last call.
    std::string received() {
        std::string names;
        for (const auto requests = m_server.requests(); m_seen < requests.size(); ++m_seen)
            names += requests[m_seen].line.substr(requests[m_seen].line.rfind('/'));
        return names;
    }

    static void run(int frames, float dt) {
        for (int frame = 0; frame < frames; ++frame) {
            Director::get().step(dt);
            settle();
            Director::get().endFrame();
        }
    }

    static Screen& showing() { return dynamic_cast<Screen&>(*Director::get().runningScene()); }

    FakeServer& m_server = FakeServer::get();
    size_t m_seen = 0;
};

TEST_F(Session, AnExpiredSessionSignsInAgainAndDropsTheRequest) {
    answer("Charts", R"({"result": 2101})");
    answer("Device", R"({"result": 2000, "key": "K"})");
    answer("Quick", R"({"result": 2000, "nick": "Ann"})");

    EXPECT_EQ(ask(&Net::sendChartNoteData, 1), "OnRequestUnanswered Charts; OnRsaKey K");
    EXPECT_EQ(received(), "/Charts/Device") << "there is no account to sign in to";

    repository().SetUUID("u");
    EXPECT_THAT(ask(&Net::sendChartNoteData, 1),
                StartsWith("OnRequestUnanswered Charts; OnRsaKey K; OnQuickSuccess Ann"));
    EXPECT_EQ(received(), "/Charts/Device/Quick");

    ask(&Net::sendDevice, "os", "1");
    EXPECT_EQ(received(), "/Device");
}

// A result is the device's until a reply says that the server has booked it, or has refused what it holds. Until then
// it goes again first thing after each sign-in of its account, whatever became of the sign-ins before.
TEST_F(Session, AResultIsKeptUntilTheServerHasBookedOrRefusedIt) {
    struct Case {
        const char* name;
        FakeServer::Answer reply;
        bool kept;
    };
    const Case cases[] = {
        {"expired", {R"({"result": 2101})"}, true},
        {"unavailable", {"", 503}, true},
        {"unanswered", {.body = "{", .missingBytes = 1}, true},
        {"garbled", {"<html></html>"}, true},
        {"refused", {R"({"result": 2001})"}, false},
        {"booked", {R"({"result": 2000, "score": 7})"}, false},
    };
    repository().SetUUID("u");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        m_server.answer("/ORBITUNE/GameEnd", each.reply);
        // The sign-in that an expired session calls for fails too.
        answer("Device", R"({"result": 2001})");
        ask(&Net::sendGameEnd, 4, 3, 2, 1, 9);
        received();

        answer("Quick", R"({"result": 2000, "nick": "Ann"})");
        answer("GameEnd", R"({"result": 2000, "again": true})");
        const std::string heard = ask(&Net::sendQuick, "u");
        EXPECT_EQ(received(), each.kept ? "/Quick/GameEnd" : "/Quick");
        EXPECT_EQ(heard.find("OnGameEndSuccess") != std::string::npos, each.kept) << heard;
        ask(&Net::sendQuick, "u");
        EXPECT_EQ(received(), "/Quick") << "booked once";
    }
}

// Another account's sign-in does not send it; its own does.
TEST_F(Session, AKeptResultGoesOnlyForItsOwnAccount) {
    repository().SetUUID("u");
    answer("GameEnd", "", 503);
    ask(&Net::sendGameEnd, 4, 3, 2, 1, 9);
    answer("Login", R"({"result": 2000, "uuid": "v"})");
    ask(&Net::sendLoginGoogleGameCenter, "g");
    EXPECT_EQ(received(), "/GameEnd/Login");
    repository().SetUUID("u");
    answer("Quick", R"({"result": 2000})");
    answer("GameEnd", R"({"result": 2000})");
    ask(&Net::sendQuick, "u");
    EXPECT_EQ(received(), "/Quick/GameEnd");
}

// A play waits an outage out with its result, even when the sign-in that an expired session calls for meets it.
TEST_F(Session, APlaySendsWhatGotNoAnswerAgainItsResultIncluded) {
    repository().SetUUID("u");
    m_spy.rideOutOutages(true);
    answer("GameEnd", R"({"result": 2101})");
    m_server.answer("/ORBITUNE/Device", {.body = "{", .missingBytes = 1});
    EXPECT_EQ(ask(&Net::sendGameEnd, 4, 3, 2, 1, 9), "");

    answer("Device", R"({"result": 2000, "key": "K"})");
    answer("Quick", R"({"result": 2000, "nick": "Ann"})");
    answer("GameEnd", R"({"result": 2000, "score": 7})");
    run(3, 1);
    EXPECT_THAT(m_spy.take(), testing::MatchesRegex("OnRsaKey K; OnQuickSuccess Ann.*; OnGameEndSuccess .* 7 .*"));
    EXPECT_EQ(received(), "/GameEnd/Device/Device/Quick/GameEnd");
    EXPECT_THAT(shownMessages(), testing::IsEmpty());
}

TEST_F(Session, PingsEveryTenSecondsOnceSignedIn) {
    answer("Quick", R"({"result": 2000})");
    answer("Ping", R"({"result": 2000, "time": "later"})");
    run(30, 1);
    ask(&Net::sendQuick, "u");
    run(10, 1);
    EXPECT_EQ(received(), "/Quick");
    run(12, 1);
    EXPECT_EQ(received(), "/Ping/Ping");
    EXPECT_EQ(user().nowday, "later");
}

TEST_F(Session, ALostServerStopsThePingsUntilTheNextSignIn) {
    answer("Quick", R"({"result": 2000})");
    answer("Ping", "", 500);
    ask(&Net::sendQuick, "u");
    run(70, 0.5f);
    EXPECT_EQ(received(), "/Quick/Ping");
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"Server disconnected", "Server Error"}));

    ask(&Net::sendQuick, "u");
    run(21, 0.5f);
    EXPECT_EQ(received(), "/Quick/Ping");
}

// The server keeps a silent player's seat for 30 s, and the game is as patient with the server: a ping that gets no
// answer changes nothing, until nothing sent over more than 30 s has been answered.
TEST_F(Session, AnUnansweredPingIsNoLostServerUntilTheServerHasBeenSilentTooLong) {
    answer("Quick", R"({"result": 2000})");
    answer("Ping", R"({"result": 2000})");
    ask(&Net::sendQuick, "u");
    Director::get().replaceScene(make<Screen>("MusicSelectScene"));
    run(1, 0);
    const Ref<Screen> selection = &showing();
    received();

    routeTo(kDeadPort);
    run(50, 0.5f);
    routeTo(m_server.port());
    run(30, 0.5f);
    EXPECT_EQ(&showing(), selection.get());
    EXPECT_THAT(shownMessages(), testing::IsEmpty());
    EXPECT_EQ(received(), "/Ping") << "the pings go on";
    EXPECT_EQ(selection->take(), "OnPingSuccess");

    routeTo(kDeadPort);
    run(60, 0.5f);
    EXPECT_THAT(shownMessages(), testing::IsEmpty()) << "lost already after 30 s";
    run(30, 0.5f);
    EXPECT_EQ(showing().name(), "StartScene");
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"Server disconnected", "Server Error"}));
}

TEST_F(Session, AServerErrorLeadsBackToTheTitleWhichThenStays) {
    Director::get().replaceScene(make<Screen>("MusicSelectScene"));
    run(1, 0);
    answer("NickChange", R"({"result": 2000, "nick": "Ghost"})", 500);
    net().sendNickChange("Ghost");
    run(2, 0);
    const Ref<Screen> title = &showing();
    EXPECT_EQ(title->name(), "StartScene");
    EXPECT_EQ(title->take(), "");
    EXPECT_EQ(user().nick, "");

    routeTo(kDeadPort);
    net().sendDevice("os", "1");
    run(2, 0);
    EXPECT_EQ(&showing(), title.get());
    EXPECT_EQ(title->take(), "OnRequestUnanswered Device");
    const Message disconnected{"Server disconnected", "Server Error"};
    EXPECT_THAT(shownMessages(), ElementsAre(disconnected)) << "one word for one loss";

    // Once the server has answered, the next loss is told again.
    routeTo(m_server.port());
    answer("Device", R"({"result": 2000, "key": "K"})");
    net().sendDevice("os", "1");
    run(2, 0);
    routeTo(kDeadPort);
    net().sendDevice("os", "1");
    run(2, 0);
    EXPECT_THAT(shownMessages(), ElementsAre(disconnected, disconnected));
}

TEST_F(Session, ARefusedDeviceIsAMessage) {
    answer("Device", R"({"result": 2101})");
    EXPECT_EQ(ask(&Net::sendDevice, "os", "1"), "OnRequestUnanswered Device");
    EXPECT_EQ(received(), "/Device");
    EXPECT_THAT(shownMessages(), ElementsAre(Message{"Server Connect Error!", "Error"}));
}

}  // namespace
}  // namespace test
}  // namespace orbit
