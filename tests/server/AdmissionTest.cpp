#include <gmock/gmock.h>

#include <deque>

#include "server/web/Admission.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;

/// A request that remembers what became of it, and holds its turn until it is let go.
struct Visitor final : Door::Guest {
    void enter(std::unique_ptr<Door::Pass> given) override { pass = std::move(given); }
    void turnAway() override { turnedAway = true; }

    std::unique_ptr<Door::Pass> pass;
    bool turnedAway = false;
};

/// A door whose clock stands still unless moved, and whose turns are served only when asked.
class Admissions : public ::testing::Test {
protected:
    /// Each player's devices have cookies "name:device"; a cookie of no colon names nobody.
    Door& door(Admission admission = {}) {
        admission.callerOf = [](const std::string& cookie) { return cookie.substr(0, cookie.find(':') + 1); };
        return m_door.emplace(
            std::move(admission), [] {}, [this] { return m_now; });
    }

    /// Whether it was let in, to wait or to be served.
    bool admit(const std::string& cookie, const std::string& address = "10.0.0.1") {
        Visitor& visitor = *m_visitors.emplace_back(std::make_shared<Visitor>());
        return m_door->admit(m_visitors.back(), cookie, address) && !visitor.turnedAway;
    }

    /// Lets in as many turns, one at a time, each answered before the next.
    void serve(int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            m_door->serveNext();
            for (const auto& visitor : m_visitors) visitor->pass.reset();
        }
    }

    int turnedAway() const {
        return static_cast<int>(std::ranges::count_if(m_visitors, [](const auto& one) { return one->turnedAway; }));
    }

    Clock::time_point m_now{};
    std::optional<Door> m_door;
    std::deque<std::shared_ptr<Visitor>> m_visitors;
};

TEST_F(Admissions, APlayersDevicesShareHisEightAndNobodyElseCountsAgainstHim) {
    door();
    for (int device = 0; device < 8; ++device) EXPECT_TRUE(admit("ann:" + std::to_string(device)));
    EXPECT_FALSE(admit("ann:8"));
    EXPECT_FALSE(admit("ann:0"));
    for (int device = 0; device < 8; ++device) EXPECT_TRUE(admit("bob:" + std::to_string(device)));

    // Once one of his is answered, he may send another.
    m_door->serveNext();
    ASSERT_TRUE(m_visitors.front()->pass);
    m_visitors.front()->pass.reset();
    EXPECT_TRUE(admit("ann:3"));
    EXPECT_FALSE(admit("ann:3"));
}

TEST_F(Admissions, StrangersWaitByAddressEachWithinABoundOfItsOwn) {
    door({.mostPerAddress = 4});
    for (int one = 0; one < 4; ++one) EXPECT_TRUE(admit("", "10.0.0.7"));
    EXPECT_FALSE(admit("", "10.0.0.7"));
    // A cookie that names nobody is a stranger's.
    EXPECT_FALSE(admit("made-up", "10.0.0.7"));
    EXPECT_TRUE(admit("", "10.0.0.8"));
    EXPECT_TRUE(admit("cyd:0", "10.0.0.7"));
}

/// However many wait, nobody is refused while the line whose turn is next has waited less than the server may fall
/// behind; the count is only a guard of memory.
TEST_F(Admissions, NoCrowdIsRefusedWhileTheServerKeepsUp) {
    door({.behind = 1s});
    for (int one = 0; one < 2000; ++one) ASSERT_TRUE(admit("guest" + std::to_string(one) + ":"));
    for (int one = 0; one < 1000; ++one)
        ASSERT_TRUE(admit("", "10.1." + std::to_string(one / 250) + "." + std::to_string(one % 250)));
    for (int one = 0; one < 3; ++one) EXPECT_TRUE(admit("eve:"));
    m_now += 1s;
    EXPECT_TRUE(admit("eve:"));
    EXPECT_EQ(turnedAway(), 0);
}

TEST_F(Admissions, WhenBehindOnlyALineBeyondItsShareLosesItsNewest) {
    door({.behind = 1s});
    for (int one = 0; one < 10; ++one) ASSERT_TRUE(admit("guest" + std::to_string(one) + ":"));
    for (int one = 0; one < 3; ++one) ASSERT_TRUE(admit("eve:"));
    m_now += 2s;

    // A newcomer within his share comes in, and the line that holds most pays.
    EXPECT_TRUE(admit("dee:"));
    EXPECT_TRUE(m_visitors[12]->turnedAway);
    // Of two that hold as many, the one whose newest came last.
    EXPECT_FALSE(admit("guest0:"));
    EXPECT_TRUE(admit("fay:"));
    EXPECT_TRUE(m_visitors[11]->turnedAway);
    EXPECT_EQ(turnedAway(), 2);
    // Where all hold as many, nobody holds more than his share.
    EXPECT_TRUE(admit("gus:"));
    EXPECT_EQ(turnedAway(), 2);

    // Once every line that waited so long has had its turn, the server keeps up again.
    serve(13);
    for (int one = 0; one < 7; ++one) EXPECT_TRUE(admit("eve:"));
    EXPECT_EQ(turnedAway(), 2);
}

TEST_F(Admissions, StrangersShareAlikeWhenBehind) {
    door({.behind = 1s});
    for (int one = 0; one < 300; ++one) ASSERT_TRUE(admit("", "10.2.0." + std::to_string(one)));
    for (int one = 0; one < 5; ++one) ASSERT_TRUE(admit("", "10.3.0.1"));
    m_now += 2s;
    EXPECT_TRUE(admit("", "10.4.0.1"));
    EXPECT_TRUE(m_visitors[304]->turnedAway);
    EXPECT_EQ(turnedAway(), 1);
}

TEST_F(Admissions, BeyondTheGuardOfMemoryTheGreediestPaysWhateverHisShare) {
    door({.most = 4, .mostOfNoCaller = 2});
    for (const char* cookie : {"ann:", "bob:", "cyd:", "dee:"}) ASSERT_TRUE(admit(cookie));
    EXPECT_FALSE(admit("eve:"));
    ASSERT_TRUE(admit("", "10.0.0.1"));
    ASSERT_TRUE(admit("", "10.0.0.1"));
    EXPECT_TRUE(admit("", "10.0.0.2"));
    EXPECT_TRUE(m_visitors[6]->turnedAway);
}

}  // namespace
}  // namespace server::test
