/*
 * Sends the server's account commands as a game would and checks the result codes and members of
 * the answers: signing in, joining, linking services, naming players, opening sealed bodies and
 * fetching texts. A client's session hangs on its cookie, so stranger() stands for somebody not
 * signed in and guest() for a player with an account of his own. Where an answer can't tell
 * enough, the tests read or change the players table directly. seal() makes the encrypted bodies,
 * from a key that the Device command hands out.
 */
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <iomanip>
#include <thread>

#include "Fixture.h"
#include "server/rules/Email.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Accounts = ServerTest;

// Encrypts the text with the public key and adds a proof: the SHA-256, in hex, of the word, the
// plain text and the base64 data joined in that order. Another word gives another digest, which is
// how the server can tell. The text goes through the key in one piece, so only short messages fit.
std::string seal(const std::string& pem, const std::string& word, const std::string& text) {
    const auto bytesOf = [](const std::string& bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); };
    // The BIO reads from the string itself, without a copy, so pem must outlive it; -1 means up to
    // the terminating null.
    BIO* stream = BIO_new_mem_buf(pem.c_str(), -1);
    EVP_PKEY* key = PEM_read_bio_PUBKEY(stream, nullptr, nullptr, nullptr);
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
    unsigned char cipher[256];
    // Goes in as the room in the buffer and comes out as the number of bytes written, which is
    // what gets encoded below.
    std::size_t size = sizeof cipher;
    EVP_PKEY_encrypt_init(context);
    // A fatal assertion can't be used in a function that returns a value; this one reports the
    // failure and goes on, so the frees below still run.
    EXPECT_EQ(EVP_PKEY_encrypt(context, cipher, &size, bytesOf(text), text.size()), 1);
    EVP_PKEY_CTX_free(context);
    EVP_PKEY_free(key);
    BIO_free(stream);

    // Base64 makes 4 characters of every 3 bytes, so 256 bytes become 344, and EVP_EncodeBlock
    // adds a null that its return value leaves out. Twice the size holds both.
    unsigned char base64[2 * sizeof cipher];
    const std::string data(base64, base64 + EVP_EncodeBlock(base64, cipher, static_cast<int>(size)));
    const std::string proof = word + text + data;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(bytesOf(proof), proof.size(), digest);
    std::ostringstream verify;
    // Taking each byte as an int prints a number and not a character. The width lasts for one
    // output only, so it is set each time; with the fill, 10 comes out as 0a.
    for (const int byte : digest) verify << std::hex << std::setw(2) << std::setfill('0') << byte;
    return R"({"data":")" + data + R"(", "verify":")" + verify.str() + "\"}";
}

TEST_F(Accounts, ANewGuestLearnsEverythingAtSignIn) {
    EXPECT_THAT(stranger().ask("GuestLogin", R"({"nick": "별빛7", "token": "", "location": "ko"})"), Has(R"({
        "result": 2000, "nick": "별빛7", "rp": -1, "first_rp": -1, "zd": 1000, "form": 5000, "rank": 1,
        "freesong": "", "google": false, "user_avatar": 1,
        "avatar_inven": [{"idx": 1, "avatar_idx": 0, "invenExp": 0, "plus": false, "edsocket": false}],
        "mychart": [{"chart_idx": 1, "point": 0}], "config_grade": [{"gradename": "Bronze"}],
        "notice": [{"imageUrl": "http://game.test:8080/notice/annyeong.png", "target": 2}]})"));
}

TEST_F(Accounts, ASessionIsSomebodysOnlyAfterASignIn) {
    Client client = guest("Ann");
    const std::string firstCookie = client.cookie;
    EXPECT_THAT(client.post("Ping", "")["time"].asString(), testing::MatchesRegex("20..-..-.. ..:..:.."));

    // Asking for Device ends the session's sign-in: the same client gets 2101 until it signs in
    // again.
    client.post("Device", "os=AndroidOS&version=103");
    EXPECT_EQ(client.resultOf("SongsList"), 2101);
    EXPECT_THAT(client.signInAgain(), Has(R"({"result": 2000, "nick": "Ann"})"));
    EXPECT_EQ(client.resultOf("SongsList"), kOk);

    // The cookie of the first sign-in stays useless, although its player is signed in again under
    // a newer one.
    client.cookie = firstCookie;
    EXPECT_EQ(client.resultOf("SongsList"), 2101);
}

TEST_F(Accounts, ABlockedAccountGetsNowhere) {
    Client client = guest("Ann");
    sql("UPDATE players SET blocked = 1");
    // The block reaches a session that was signed in before it, not only the next sign-in.
    EXPECT_EQ(client.resultOf("SongsList"), 2222);
    EXPECT_THAT(client.signInAgain(), Has(R"({"result": 2222, "nick": null})"));
}

TEST_F(Accounts, JoiningSaysWhatIsTaken) {
    Client client = stranger();
    // Signing in by an unknown service account fails and makes no player; that takes a Join.
    EXPECT_EQ(client.resultOf("Login", R"({"twitter": "42"})"), kFailed);
    EXPECT_EQ(client.resultOf("Join", R"({"twitter": "42", "nick": "Ann", "email": "a@b.c"})"), kOk);
    EXPECT_THAT(client.ask("Join", R"({"twitter": "42", "nick": "Bob"})"),
                Has(R"({"result": 2001, "twitter": true, "nick": false})"));
    // The same number is free under another service, while nicknames are compared without regard
    // to case.
    EXPECT_THAT(client.ask("Join", R"({"google": "42", "nick": "ANN"})"),
                Has(R"({"result": 2001, "google": false, "nick": true})"));
    EXPECT_THAT(client.ask("GuestLogin", R"({"nick": "Ann"})"), Has(R"({"result": 2001, "nick": true})"));
    EXPECT_THAT(client.ask("NickCheck", R"({"nick": "ann"})"), Has(R"({"nick": true})"));
    // The nickname has to be compared as plain text: Ann exists, so running it as a condition that
    // is true for any row would answer true.
    EXPECT_THAT(client.ask("NickCheck", R"({"nick": "' OR 1 --"})"), Has(R"({"nick": false})"));
    EXPECT_THAT(client.ask("EMailCheck", R"({"email": "a@b.c"})"), Has(R"({"email": true})"));
    EXPECT_THAT(client.ask("EMailCheck", R"({"email": "x@b.c"})"), Has(R"({"email": false})"));
    EXPECT_THAT(client.ask("Login", R"({"twitter": "42"})"), Has(R"({"nick": "Ann", "twitter": true})"));
}

// The game tests an address before it sends one; the server holds every address that it keeps to the same test.
TEST(Rules, EmailAddressIsTheGamesOwn) {
    for (const char* address : {"a@b.c", "a@b.c@d"}) EXPECT_TRUE(isValidEmail(address)) << address;
    // The rule wants something before the @, then a dot after it with text on both sides. A dot
    // before the @ doesn't count, and a second @, as above, does no harm.
    for (const char* address : {"", "@b.c", "a@.c", "a@b.", "a@b", "a.b@c"}) {
        EXPECT_FALSE(isValidEmail(address)) << address;
    }
}

// The answer to a guest sign-up may be lost after the account was made; the same game then asks again.
TEST_F(Accounts, AGuestSignUpAskedAgainByTheSameGameSignsInTheAccountItMade) {
    // Each key closes the JSON object that the nickname in front of it leaves open.
    const std::string key = R"(, "guest_key": "0123456789abcdef0123456789abcdef"})";
    const std::string otherKey = R"(, "guest_key": "fedcba9876543210fedcba9876543210"})";
    const std::string uuid = stranger().ask("GuestLogin", R"({"nick": "Ann")" + key)["uuid"].asString();
    ASSERT_NE(uuid, "");

    const struct {
        std::string request;
        bool taken;
    } kAsks[] = {
        {R"({"nick": "Ann")" + key, false},     {R"({"nick": "ANN")" + key, false},
        {R"({"nick": "Ann")" + otherKey, true}, {R"({"nick": "Ann", "guest_key": "0123"})", true},
        {R"({"nick": "Ann"})", true},
    };
    // Both commands must agree on each case. Every ask comes from a new stranger, so no cookie
    // helps: only the nickname, in either case, together with the full key leads back to the
    // account. A wrong, short or absent key finds the name taken.
    for (const auto& ask : kAsks) {
        SCOPED_TRACE(ask.request);
        EXPECT_EQ(stranger().ask("NickCheck", ask.request)["nick"].asBool(), ask.taken);
        const Json::Value reply = stranger().ask("GuestLogin", ask.request);
        EXPECT_EQ(reply["result"].asInt(), ask.taken ? kFailed : kOk);
        if (!ask.taken) {
            EXPECT_EQ(reply["uuid"].asString(), uuid);
        }
    }
    EXPECT_EQ(sql("SELECT count(*) FROM players"), "1");
    // The key alone brings nobody back; with another nickname it makes another account.
    EXPECT_NE(stranger().ask("GuestLogin", R"({"nick": "Bob")" + key)["uuid"].asString(), uuid);
}

TEST_F(Accounts, AServiceAccountLinksToOnePlayerAtATime) {
    Client ann = guest("Ann");
    Client bob = guest("Bob");
    EXPECT_THAT(ann.ask("AddSNSService", R"({"apple": "7"})"), Has(R"({"result": 2000, "apple": null})"));
    // The result is 2000 whether or not the link was made; it is the member set to true that says
    // the account is taken.
    EXPECT_THAT(bob.ask("AddSNSService", R"({"apple": "7"})"), Has(R"({"result": 2000, "apple": true})"));
    // Once Ann lets go of the account, Bob can link it, and signing in by it leads to him.
    ann.ask("DelSNSService", R"({"apple": true})");
    bob.ask("AddSNSService", R"({"apple": "7"})");
    EXPECT_THAT(stranger().ask("Login", R"({"apple": "7"})"), Has(R"({"nick": "Bob"})"));
}

TEST_F(Accounts, NicknamesFollowTheGamesRule) {
    // Length is counted in characters, from 2 to 8, not in bytes: the eight Korean syllables take
    // 24 bytes in UTF-8 and still pass.
    for (const char* name : {"ab", "12345678", "가나다라마바사아", "ほし星ボシ"})
        EXPECT_NE(guest(name).uuid, "") << name;
    // Besides one character and nine, these hold a space, an underscore, an accented letter, a
    // Korean syllable cut after two of its three bytes, a stray continuation byte and emoji. A
    // refused guest has an empty uuid.
    for (const char* name : {"a", "123456789", "a b", "a_b", "café", "ab\xEA\xB0", "a\x80z", "😀😀"}) {
        EXPECT_EQ(guest(name).uuid, "") << name;
    }
}

TEST_F(Accounts, SealedBodiesOpenOnlyWithTheSharedWordAndTheKeyLasts) {
    guest("Ann");
    // The key is fetched before the restart and used after it, so the first seal below opens only
    // if the server kept its key pair.
    const std::string key = stranger().post("Device", "os=AndroidOS&version=103")["key"].asString();
    options.sealingWord = "moonbeam";
    restart();
    const std::string message = R"({"nick": "Ann"})";
    // Ann exists, so an answer of true shows that the text inside was really read.
    EXPECT_THAT(stranger().ask("NickCheck", seal(key, "moonbeam", message)), Has(R"({"result": 2000, "nick": true})"));
    EXPECT_EQ(stranger().resultOf("NickCheck", seal(key, "sunshine", message)), kFailed);
    EXPECT_EQ(stranger().resultOf("NickCheck", R"({"data": "====", "verify": "00"})"), kFailed);
}

// Reading a request needs nothing of the game, so one that is turned down as it is read waits for no other command.
TEST_F(Accounts, ARequestThatCannotBeReadIsTurnedDownWhileTheGameIsBusy) {
    // Of two players, since one player's requests are served one at a time.
    Client ann = guest("Ann"), cyd = guest("Cyd");
    const std::string key = stranger().post("Device", "os=AndroidOS&version=103")["key"].asString();
    // A good seal is opened first, which shows that the refusals below are due to the bodies and
    // not to the key.
    EXPECT_EQ(stranger().resultOf("NickCheck", seal(key, kDefaultSealingWord, R"({"nick": "Bob"})")), kOk);

    // While another program holds the file, a command waits for it in its turn, which holds the game for seconds.
    sqlite3* other = nullptr;
    sqlite3_open((options.dataFolder / kDatabaseFile).c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::atomic<bool> released = false;
    // Both the end of the test and the patience thread may call this, perhaps at once; the
    // exchange lets only the first of them commit.
    const auto release = [&] {
        if (!released.exchange(true)) sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    };
    std::jthread busy([&] { EXPECT_EQ(ann.resultOf("Ping"), kOk); });
    // Gives the ping time to reach the server and start waiting for the file; otherwise the
    // requests below might find the game idle.
    std::this_thread::sleep_for(200ms);
    // Lets the file go after three seconds at most. A request that does wait for the game is then
    // answered late, with released already true, and the test fails instead of hanging.
    std::jthread patience([&](std::stop_token stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate stays false, so the wait ends only by the time limit or by the request to
        // stop.
        std::condition_variable_any().wait_for(lock, stop, 3s, [] { return false; });
        release();
    });

    const struct {
        const char* what;
        std::string command, message;
    } unreadable[] = {
        {"sealed with another word", "NickCheck", seal(key, "sunshine", R"({"nick": "Bob"})")},
        {"a seal of nothing", "NickCheck", R"({"data": "====", "verify": "00"})"},
        {"JSON cut short", "GamePlay", R"({"chartidx": 1)"},
    };
    for (const auto& [what, command, message] : unreadable) {
        EXPECT_EQ(cyd.resultOf(command, message), kFailed) << what;
        EXPECT_FALSE(released) << what << ": waited for the game";
    }
    // The file is let go first, since the ping can't be answered before that. Both threads are
    // joined before the connection is closed, because patience may still be using it.
    release();
    patience.request_stop();
    patience.join();
    busy.join();
    sqlite3_close(other);
}

TEST_F(Accounts, TextsNeedNoSessionAndFallBackToEnglish) {
    Client client = stranger();
    // Text 2 comes back in English among the Korean ones, so the fallback works text by text and
    // not for the list as a whole.
    EXPECT_THAT(client.ask("LanguageInterface", R"({"language": "ko"})"),
                Has(R"({"language": [{"id": 1, "text": "예"}, {"id": 2, "text": "No"}]})"));
    EXPECT_THAT(client.ask("ItemList", R"({"language": "fr"})"), Has(R"({"language": [{"id": 7, "text": "Name"}]})"));
    // A list with nothing in it is still a success, with an empty array.
    EXPECT_THAT(client.ask("LanguageStory", R"({"language": "ja"})"), Has(R"({"result": 2000, "language": []})"));
}

}  // namespace
}  // namespace server::test
