// What the senders put on the wire.

#include "platform/core/Json.h"
#include "tests/network/Client.h"
#include "tests/support/FakeServer.h"

namespace orbit::test {
namespace {

class Requests : public testing::Test, public Client {
protected:
    // m_server is bound by its member initializer before this body runs, so its port can be read
    // here.
    Requests() { routeTo(m_server.port()); }

    template <class Sender, class... Arguments>
    std::string sent(const std::string& path, Sender sender, const Arguments&... arguments) {
        // The answer has to be in place before the sender runs, and back() then needs at least one
        // recorded request. An empty body still leaves the joining space at the end.
        m_server.answer(path, {"{}"});
        ask(sender, arguments...);
        return m_server.requests().back().line + " " + m_server.requests().back().body;
    }

    template <class Sender, class... Arguments>
    void expectCommand(const std::string& name, const char* message, Sender sender, const Arguments&... arguments) {
        // The expected message is parsed and styled again, so spacing in the literal does not
        // count, while the text on the wire must match to the character. No percent-encoding is
        // expected: the & of "a&b" goes as it is.
        EXPECT_EQ(sent("/ORBITUNE/" + name, sender, arguments...),
                  "POST game.test:8080/ORBITUNE/" + name + " msg=" + json::styled(json::parse(message).value()));
    }

    FakeServer& m_server = FakeServer::get();
};

TEST_F(Requests, CommandsCarryTheirMembersAsPlainJson) {
    // The first argument is passed but must not appear in the message.
    expectCommand("Join", R"({"apple": "id", "nick": "a&b 별"})", &Net::sendJoinAppleGameCenter, "a@b", "id", "a&b 별");
    expectCommand("Login", R"({"google": "id", "token": "push", "location": "ko"})", &Net::sendLoginGoogleGameCenter,
                  "id");
    expectCommand("Quick", R"({"uuid": "u", "token": "push", "location": "ko"})", &Net::sendQuick, "u");
    // guest_key has no fixed value, so this command is checked by the shape of that member and
    // then without it.
    const std::string guestLogin = sent("/ORBITUNE/GuestLogin", &Net::sendGuestJoin, "a@b", "n");
    // Cuts off everything before the JSON. Text that does not parse becomes a null value, whose
    // guest_key reads as empty and fails the pattern.
    Json::Value guest = json::parse(guestLogin.substr(guestLogin.find('{'))).value_or(Json::Value());
    EXPECT_THAT(guest["guest_key"].asString(), testing::MatchesRegex("[0-9a-f]{32}"));
    guest.removeMember("guest_key");
    EXPECT_EQ(guest, json::parse(R"({"nick": "n", "token": "push", "location": "ko"})").value());
    expectCommand("EMailCheck", R"({"email": "a@b"})", &Net::sendEmailCheck, "a@b");
    expectCommand("AddSNSService", R"({"twitter": "id"})", &Net::sendAddTwitterService, "id");
    expectCommand("DelSNSService", R"({"facebook": true})", &Net::sendDelFacebookService);
    expectCommand("SongsList", "null", &Net::sendSongsList);
    expectCommand("Charts", R"({"chartidx": 7})", &Net::sendChartNoteData, 7);
    expectCommand("ChartsAddZD", R"({"chartidx": 7, "zd": 30})", &Net::sendChartAddZD, 7, 30);
    // Five different numbers, so two swapped members would show.
    expectCommand("GameEnd", R"({"prfect": 1, "great": 2, "good": 3, "miss": 4, "combo": 5})", &Net::sendGameEnd, 1, 2,
                  3, 4, 5);
    expectCommand("Mating", R"({"private": false})", &Net::sendGameMating);
    // sendAvatarBuy asks for the list, and sendAvatarReBuy below is the one that sends AvatarBuy.
    expectCommand("AvatarBuyList", "null", &Net::sendAvatarBuy);
    expectCommand("AvatarBuy", R"({"idx": 3})", &Net::sendAvatarReBuy, 3);
    expectCommand("AvatarUpgrade", R"({"first_idx": 1, "last_idx": 2})", &Net::sendAvatarUpgrade, 1, 2);
    expectCommand("ShopBuyForm", R"({"form": 21000})", &Net::sendShopForm21000);
    expectCommand("BuyAllSongs", R"({"day": 90})", &Net::sendBuyAllSongs90);
    expectCommand("BuyAllCharts", R"({"day": 7})", &Net::sendBuyAllCharts7);
    expectCommand("ItemList", R"({"language": "ja"})", &Net::sendItemList, "ja");
}

TEST_F(Requests, TheOthersAreForms) {
    repository().SetUUID("u");
    EXPECT_EQ(sent("/ORBITUNE/Ping", &Net::sendPing), "POST game.test:8080/ORBITUNE/Ping ");
    EXPECT_EQ(sent("/ORBITUNE/Device", &Net::sendDevice, "AndroidOS", "103"),
              "POST game.test:8080/ORBITUNE/Device os=AndroidOS&version=103");
    // These two senders go to another host, without a port, and add the uuid set above. Field
    // order is part of the check: chartidx comes first here, uuid in the next one.
    EXPECT_EQ(sent("/orbitune/ChartsRankMulti.php", &Net::sendChartRankMulti, 7),
              "POST rank.test/orbitune/ChartsRankMulti.php chartidx=7&uuid=u");
    EXPECT_EQ(sent("/orbitune/MyPlayCharts.php", &Net::sendMyPlayCharts, 7),
              "POST rank.test/orbitune/MyPlayCharts.php uuid=u&chartidx=7");
}

TEST_F(Requests, WhatCannotBeSealedIsNotSent) {
    const HttpCallback parser = std::bind_front(&Net::recvNickCheck, &net());
    EXPECT_EQ(ask(&Net::SendHTTPPost, m_server.url("/NickCheck"), parser, "{}", false, true),
              "OnRequestUnanswered NickCheck");
    // Looks at the whole list, as nothing at all may have reached the server.
    EXPECT_TRUE(m_server.requests().empty());
}

}  // namespace
}  // namespace orbit::test
