/*
 * Sends the server malformed, cut-off, oversized and ill-timed requests, breaks its database,
 * kills it, and starts it wrongly. Most tests follow one pattern: take everything() as a snapshot,
 * send what must be refused, then compare, so that a refusal that still wrote something is caught
 * as well. Commands refused for their content answer with status 200 and result 2001, while faults
 * in the HTTP request or in the server itself show as a 4xx or 500 status.
 */
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include "Fixture.h"

namespace server::test {
namespace {

using Robustness = ServerTest;

TEST_F(Robustness, BadRequestsFailAndChangeNothing) {
    Client ann = guest("Ann");
    guest("Bob");
    // The two guests hold cards 1 and 2, so these become 3, 4 and 5: Ann's avatar 1, Bob's avatar
    // 1 and Ann's avatar 2. The AvatarUpgrade cases below thus offer a card with itself, with
    // another player's card and with a different avatar, and AvatarChange names Bob's card.
    sql("INSERT INTO cards (player, avatar_idx, exp) VALUES (1, 1, 100), (2, 1, 100), (1, 2, 100)");
    // Leaves a play open, so that the GameEnd cases fail for their counts and not for want of a
    // play.
    ann.ask("GamePlay", R"({"chartidx": 1})");
    const std::string before = everything();

    // Each message is wrong in one way where a near neighbour would succeed. 4294967297 is 2^32 +
    // 1, which would become chart 1 if cut to 32 bits. The GameEnd cases claim 11 notes of 10, a
    // negative miss, and a combo of 6 with 5 notes hit. Buying 2100 Form costs 50 ZD, which Ann
    // has, so only the faulty JSON around it can cause the refusal; 42000 Form costs 5000 ZD,
    // which she lacks. Messages are std::string because some contain a zero byte, at which a C
    // string would end.
    const std::pair<const char*, std::string> cases[] = {
        {"GamePlay", "{"},
        {"GamePlay", R"(/* */ {"chartidx": 1})"},
        {"GamePlay", "\xEF\xBB\xBF{\"chartidx\": 1}"},
        {"GamePlay", R"({"chartidx": 01})"},
        {"GamePlay", std::string(R"({"chartidx": 1})") + '\0'},
        {"GamePlay", std::string(R"({"chartidx": 1})") + '\0' + "}"},
        {"GamePlay", "[1]"},
        {"GamePlay", "null"},
        {"GamePlay", std::string(5000, '[')},
        {"GamePlay", R"({"chartidx": "1"})"},
        {"GamePlay", R"({"chartidx": 1.5})"},
        {"GamePlay", R"({"chartidx": 4294967297})"},
        {"Charts", R"({"chartidx": 99})"},
        {"ChartsGood", R"({"chartidx": 99})"},
        {"GameEnd", R"({"prfect": 10, "great": 1, "good": 0, "miss": 0, "combo": 10})"},
        {"GameEnd", R"({"prfect": 10, "great": 0, "good": 0, "miss": -1, "combo": 10})"},
        {"GameEnd", R"({"prfect": 5, "great": 0, "good": 0, "miss": 5, "combo": 6})"},
        {"ChartsAddZD", R"({"chartidx": 2, "zd": -5})"},
        {"ChartsAddZD", R"({"chartidx": 2, "zd": 1001})"},
        {"ChartsAddZD", R"({"chartidx": 1, "zd": 1})"},
        {"ShopBuyForm", R"({"form": 1})"},
        {"ShopBuyForm", R"({"form": 42000})"},
        {"BuyAllCharts", R"({"day": 8})"},
        {"NickChange", R"({"nick": "bob"})"},
        {"NickChange", R"({"nick": "An\u0000n"})"},
        {"NickChange", R"({"nick": {}})"},
        {"AvatarChange", R"({"idx": 2})"},
        {"AvatarBuy", R"({"idx": 1})"},
        {"AvatarUpgrade", R"({"first_idx": 3, "last_idx": 3})"},
        {"AvatarUpgrade", R"({"first_idx": 3, "last_idx": 4})"},
        {"AvatarUpgrade", R"({"first_idx": 3, "last_idx": 5})"},
        {"Quick", R"({"uuid": "' OR ''='"})"},
        {"Join", R"({"nick": "Cyd"})"},
        {"GuestLogin", R"({"nick": "Cyd", "location": 5})"},
        {"GuestLogin", R"({"nick": "Cyd", "email": "cyd@home"})"},
        {"GuestLogin", R"({"nick": "Dee", "email": "@home.net"})"},
        {"EMailCheck", R"({"email": "cyd.home@net"})"},
        {"Join", R"({"google": "g\u0001", "nick": "Eve"})"},
        {"Join", R"({"google": "g\u007f", "nick": "Fay"})"},
        {"Join", R"({"google": "g\u0085", "nick": "Gus"})"},
        {"Join", R"({"google": "\udc00", "nick": "Hal"})"},
        {"Join", "{\"google\": \"g\xC3\", \"nick\": \"Ida\"}"},
        {"Join", "{\"google\": \"\xC0\xAF\", \"nick\": \"Jo\"}"},
        {"Join", "{\"google\": \"\xF4\x90\x80\x80\", \"nick\": \"Kim\"}"},
        {"Join", R"({"google": "g", "nick": "Lou", "email": "lou@home\t.net"})"},
        {"MatingEnd", "null"},
        // Each of these would be carried out if the reader let through what JSON does not allow.
        {"ShopBuyForm", R"({/*c*/"form": 2100})"},
        {"ShopBuyForm", R"({"form": 2100/*c*/})"},
        {"ShopBuyForm", "{\"form\": 2100//c\n}"},
        {"ShopBuyForm", R"({"form": 2100, "x": [1/*x*/]})"},
        {"ShopBuyForm", R"({"form": 2100,})"},
        {"ShopBuyForm", R"({"form": 2100, "x": [2100,]})"},
        {"ShopBuyForm", R"({"form": 1, "form": 2100})"},
        {"ShopBuyForm", "{\"form\": 2100, \"\xFF\xFE\": 1}"},
        {"ShopBuyForm", "{\"form\": 2100, \"\xC0\xAF\": 1}"},
        {"ShopBuyForm", "{\"form\": 2100, \"\x01\": 1}"},
        {"ShopBuyForm", "{\"form\": 2100, \"x\": \"\xFF\"}"},
        {"ShopBuyForm", "{\"form\": 2100, \"x\": \"a\tb\"}"},
        {"ShopBuyForm", "{\"form\": 2100, \"x\": \"a\x1F\"}"},
        {"GuestLogin", R"({"nick": "Dup1", "nick": "Dup2"})"},
        {"GuestLogin", R"({"nick": "Zed"/*"*/, "b": 01/*"*/})"},
    };
    for (const auto& [command, message] : cases) {
        EXPECT_EQ(ann.resultOf(command, message), kFailed) << command << " " << message;
    }
    // Without the msg= prefix the command is refused by result, whereas a body too large or an
    // unknown command is refused by status.
    EXPECT_THAT(ann.post("SongsList", "no prefix"), Has(R"({"result": 2001})"));
    EXPECT_EQ(http(ann.port, "POST /ORBITUNE/Quick", std::string(20000, ' ')).status, 413);
    EXPECT_EQ(http(ann.port, "POST /ORBITUNE/Nothing").status, 404);
    // One comparison covers all the cases, so a difference here does not tell which of them wrote.
    EXPECT_EQ(everything(), before);
}

TEST_F(Robustness, DownloadsStayInTheirFolders) {
    const int port = running->port();
    EXPECT_EQ(http(port, "GET /music/tune.ogg").body, "la la");
    EXPECT_EQ(http(port, "GET /notice/hello.png").body, "a picture");
    // config.json does exist one level above, so a 404 means that the path was refused and not
    // that the file was missing. The escapes decode to "../", a backslash and a zero byte; a name
    // cut at that byte would find tune.ogg.
    for (const std::string path : {"/music/", "/music/none.ogg", "/music/..", "/music/../config.json", "/config.json",
                                   "/music/%2e%2e%2fconfig.json", "/music/..%5cconfig.json", "/music//etc/passwd",
                                   "/music/tune.ogg%00", "/music/tune.ogg%00.png"}) {
        EXPECT_EQ(http(port, "GET " + path).status, 404) << path;
    }
}

/// Each would open an account for Cyd if the server acted on what came.
TEST_F(Robustness, ARequestIsCarriedOutOnlyWhenItsBodyIsWholeAndItsLengthIsOne) {
    const std::string before = everything();
    const std::string message = R"(msg={"nick": "Cyd"})";
    const std::string length = "Content-Length: " + std::to_string(message.size()) + "\r\n";
    // The message is 19 bytes long. The true length stands once before and once after a false 99,
    // so that a reader which takes either the first or the last is caught. In the third case 99
    // bytes are announced and 19 come.
    for (const std::string& lengths : {length + "Content-Length: 99\r\n", "Content-Length: 99\r\n" + length,
                                       std::string("Content-Length: 99\r\n")}) {
        Connection connection(running->port());
        connection.write("POST /ORBITUNE/GuestLogin HTTP/1.1\r\nHost: game.test\r\n" + lengths + "\r\n" + message);
        connection.finish();
        EXPECT_EQ(answerOn(connection).status, 400) << lengths;
    }
    EXPECT_EQ(everything(), before);
}

/// Nor does one that stops coming or trickles in; neither holds its thread for more than a few seconds.
TEST_F(Robustness, BodiesThatStopOrTrickleAreDroppedUnheard) {
    Client ann = guest("Ann");
    const std::string before = everything();
    const std::string message = R"(msg={"nick": "Cyd"})";
    const auto head = [](std::size_t length, const std::string& path = "/ORBITUNE/GuestLogin") {
        return "POST " + path + " HTTP/1.1\r\nHost: game.test\r\nContent-Length: " + std::to_string(length) +
               "\r\n\r\n";
    };
    std::vector<std::unique_ptr<Connection>> stopped, trickling;
    for (int count = 0; count < 20; ++count) {
        stopped.push_back(std::make_unique<Connection>(ann.port));
        // Announces one byte more than it sends. The JSON is already complete by then, so a server
        // that acted on what it had would open the account.
        stopped.back()->write(head(message.size() + 1) + message);
        trickling.push_back(std::make_unique<Connection>(ann.port));
        // An upload is read otherwise, and is bound all the same.
        trickling.back()->write(count == 0 ? head(message.size(), "/twitter/1.1/media/upload.json")
                                           : head(message.size()));
    }
    // One byte every 250 ms makes 19 × 250 ms = 4.75 seconds for a body. Each pause is short, and
    // the last byte would complete a valid request, so only a limit on the whole time refuses it.
    for (const char letter : message) {
        for (const auto& connection : trickling) connection->write({letter});
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // Ann must be served although the 40 slow connections have not been closed from this side.
    EXPECT_EQ(ann.resultOf("SongsList"), kOk);
    for (const auto* group : {&stopped, &trickling}) {
        for (const auto& connection : *group) EXPECT_EQ(answerOn(*connection).status, 400);
    }
    EXPECT_EQ(everything(), before);
}

TEST_F(Robustness, AStandInProviderNamesAnAccountOnlyInSoundText) {
    const std::string consent = "POST /google/o/oauth2/auth?client_id=" + options.registrations.googleClientId +
                                "&redirect_uri=urn:ietf:wg:oauth:2.0:oob&response_type=code";
    // Shows that the consent request itself is sound, so that the refusals below can only come
    // from the account name.
    EXPECT_THAT(http(running->port(), consent, "decision=allow&account=Ann").body, testing::HasSubstr("Success code="));
    // Two control characters, a UTF-8 sequence that breaks off, and U+0085, which is correctly
    // encoded but still a control character.
    for (const std::string name : {"An%01n", "An%7Fn", "An%C3", "%C2%85"}) {
        EXPECT_THAT(http(running->port(), consent, "decision=allow&account=" + name).body,
                    testing::Not(testing::HasSubstr("Success")))
            << name;
    }
}

TEST_F(Robustness, TheTwitterStandInTakesALargeBodyOnlyForAPictureAndAFewFieldsAndShortProtocolValuesAlways) {
    // Unsigned, but with all that lets a form come as far as its signature.
    const std::string plausible = "oauth_consumer_key=" + options.registrations.twitterConsumerKey +
                                  "&oauth_signature_method=HMAC-SHA1&oauth_nonce=1&oauth_signature=AAAA";
    // 100 fields in only 200 bytes, so a refusal is for their number and not for the size of the
    // body.
    std::string crowd;
    for (int field = 0; field < 100; ++field) crowd += "a&";
    std::string largeCrowd;
    while (largeCrowd.size() < 1'000'000) largeCrowd += crowd;
    const std::string large(20'000, 'a');
    struct Case {
        std::string path, body;
        int status;
    };
    // Here 401 means that the form was read and failed only at its signature, 400 that the form
    // was refused, and 413 that the body was too large. The same 20,000 bytes are too much for a
    // status but pass as media_data. The nonces of 1024 and 1025 characters stand on either side
    // of the limit.
    std::vector<Case> cases = {
        {"oauth/request_token", plausible, 401},
        {"oauth/request_token", crowd + plausible, 400},
        {"oauth/request_token", "a=" + large + "&" + plausible, 413},
        {"oauth/access_token", "oauth_token=" + large, 413},
        {"1.1/statuses/update.json", "status=" + large + "&" + plausible, 413},
        {"1.1/media/upload.json", "media_data=" + large + "&" + plausible, 401},
        {"1.1/media/upload.json", largeCrowd + plausible, 400},
        // No value of the protocol's that the game sends is near 1 KB; a longer one is refused before it is decoded.
        {"oauth/request_token", "oauth_nonce=" + std::string(1024, 'a') + "&" + plausible, 401},
        {"oauth/request_token", "oauth_nonce=" + std::string(1025, 'a') + "&" + plausible, 400},
        {"oauth/access_token", "OAuth_Token=" + std::string(2000, 'a') + "&oauth_verifier=a", 400},
    };
    for (const char* name : {"oauth_nonce", "oauth_signature", "oauth_token", "oauth_consumer_key"}) {
        // The upload path accepts a body of this size, so the 400 comes from the long protocol
        // value alone. The brackets make a std::string first, since name is a bare pointer.
        cases.push_back({"1.1/media/upload.json", name + ("=" + large) + "&media_data=AAAA&" + plausible, 400});
    }
    for (const auto& [path, body, status] : cases) {
        EXPECT_EQ(http(running->port(), "POST /twitter/" + path, body).status, status) << path << " " << body.size();
    }
}

TEST_F(Robustness, AFaultOfTheServersOwnIsStatus500AndUndone) {
    Client ann = guest("Ann");
    sql("DROP TABLE candidates");
    // Sent through http() because post() expects status 200.
    EXPECT_EQ(http(ann.port, "POST /ORBITUNE/AvatarBuyList", "msg=null", ann.cookie).status, 500);
    // The same server goes on answering after the fault, and Ann's card is still there.
    EXPECT_THAT(ann.ask("AvatarInven"), Has(R"({"avatar": [{"idx": 1}]})"));
}

TEST_F(Robustness, AKilledServerHasLostNothingThatItAnswered) {
    Client ann = guest("Ann");
    // Frees the data folder before another process opens it.
    running.reset();
    {
        const Program program(options);
        ann.port = program.port;
        ann.play(1, 10);
        ann.ask("ChartsAddZD", R"({"chartidx": 2, "zd": 250})");
        // Leaves an offer of avatars open, which the next process must still know.
        ann.ask("AvatarBuyList");
    }
    const Program program(options);
    ann.port = program.port;
    // Neither a new sign-in nor a new AvatarBuyList comes first, so both the session and the offer
    // have to outlast the kill.
    EXPECT_THAT(ann.ask("AvatarBuy", R"({"idx": 2})"), Has(R"({"result": 2000, "zd": 1000})"));
    // Form is 5000 + 100 for the perfect play − 250 paid towards chart 2 = 4850. The two cards are
    // the starter and the one just bought.
    EXPECT_THAT(ann.signInAgain(), Has(R"({"form": 4850, "score": 52000, "avatar_inven": [{}, {}],
        "mychart": [{"chart_idx": 2, "point": 250}, {"chart_idx": 1}]})"));
}

TEST_F(Robustness, StartingFailsLoudly) {
    options.port = running->port();
    EXPECT_THROW(Server{options}, std::runtime_error);
    // Back to a free port, so that the second failure can only come from the missing content
    // folder.
    options.port = 0;
    options.contentFolder = folder / "nowhere";
    EXPECT_THROW(Server{options}, std::runtime_error);
}

}  // namespace
}  // namespace server::test
