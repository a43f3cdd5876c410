/*
 * Holds the request signing to fixed results, from the hash up to the finished OAuth header. The
 * helpers finish and hexadecimal turn a raw digest into text that can be compared with the
 * expected digits. The keyed hash builds on SHA-1, and the OAuth signature on that hash and the
 * two encodings, so a fault low down can show in the later tests as well.
 */
#include <gmock/gmock.h>

#include "login/services/Encoding.h"
#include "login/services/SHA1.h"
#include "login/services/TwitterWebAPI.h"
#include "platform/core/Files.h"
#include "tests/support/TempFolder.h"

namespace orbit {
namespace {

using Digest = std::array<unsigned char, CSHA1::kDigestSize>;

std::string hexadecimal(const Digest& digest) {
    std::string text;
    for (const unsigned char byte : digest) text += char2hex(static_cast<char>(byte));
    return text;
}

std::string finish(CSHA1& hash) {
    Digest digest;
    // Final has to come before GetHash, and the hash needs a Reset before it takes the next
    // message.
    hash.Final();
    hash.GetHash(digest.data());
    return hexadecimal(digest);
}

TEST(Sha1, MatchesFips180HoweverTheInputArrives) {
    const std::pair<std::string, const char*> vectors[] = {
        {"", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {std::string(1'000'000, 'a'), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
    };
    const test::TempFolder folder;
    CSHA1 hash;
    for (const auto& [message, digest] : vectors) {
        // Cuts the message at a third: 18 + 38 bytes for the 56-letter one, and 333333 bytes for
        // the million, which is 21 bytes into a 64-byte block. The digest must not depend on where
        // the cut falls.
        const size_t split = message.size() / 3;
        hash.Reset();
        hash.Update(bytesOf(message), split);
        hash.Update(bytesOf(message) + split, message.size() - split);
        EXPECT_EQ(finish(hash), digest);

        files::write(folder / "message", message);
        hash.Reset();
        EXPECT_TRUE(hash.HashFile((folder / "message").c_str()));
        EXPECT_EQ(finish(hash), digest);
    }
    EXPECT_FALSE(hash.HashFile((folder / "absent").c_str()));

    // ReportHash appends, so the buffer has to begin as an empty string and have room for both
    // reports. The decimal one follows without a gap: "6F" ends the first, and 52, which is 0x34,
    // opens the second.
    char report[200] = "";
    hash.ReportHash(report, CSHA1::kHexadecimal);
    EXPECT_STREQ(report, "34 AA 97 3C D4 C4 DA A4 F6 1E EB 2B DB AD 27 31 65 34 01 6F");
    hash.ReportHash(report, CSHA1::kDecimal);
    EXPECT_THAT(report, testing::HasSubstr("6F52 170 151 "));
}

TEST(Hmac, MatchesRfc2202) {
    const std::tuple<std::string, std::string, const char*> vectors[] = {
        {std::string(20, '\x0b'), "Hi There", "B617318655057264E28BC0B6FB378C8EF146BE00"},
        {"Jefe", "what do ya want for nothing?", "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79"},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "AA4AE5E15272D00E95705637CE8A3B55ED402112"},
    };
    // One object serves all three keys, so nothing of one may linger into the next. The last key
    // has 80 bytes, more than the 64 of a SHA-1 block, and is therefore hashed before use.
    CHMAC_SHA1 hmac;
    for (const auto& [key, message, expected] : vectors) {
        Digest digest;
        hmac.HMAC_SHA1(bytesOf(message), message.size(), bytesOf(key), key.size(), digest.data());
        EXPECT_EQ(hexadecimal(digest), expected);
    }
}

TEST(Encoding, MatchesRfc4648AndRfc3986) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64_encode(bytesOf(bytes), bytes.size()), text);
        EXPECT_EQ(base64_decode(text), bytes);
    }
    // Decoding ends at the space: "YW" yields the one byte "a", and "Jj" adds nothing.
    EXPECT_EQ(base64_decode("YW Jj"), "a");
    EXPECT_EQ(urlencode("a +~-._\xC3"), "a%20%2B~-._%C3");
}

TEST(OAuth, SignsTheExampleOfRfc5849) {
    oAuth signer;
    signer.setConsumerSecret("kd24iq12o263ja94");
    signer.setOAuthTokenSecret("pfsferu6ol9j7j98");
    OAuthParameters parameters;
    oAuth::buildOAuthRawDataKeyValPairs(
        "file=vacation.jpg&size=original&oauth_consumer_key=dpf43f3p2l4k3l03&oauth_token=nnpp935s01sl7vtp"
        "&oauth_signature_method=HMAC-SHA1&oauth_timestamp=137131202&oauth_nonce=chapoH",
        false, parameters);
    std::string signature;
    EXPECT_TRUE(signer.getSignature(eOAuthHttpGet, "http://photos.example.net/photos", parameters, signature));
    // The signature comes back percent-encoded already: the / and = of base64 stand as %2F and
    // %3D.
    EXPECT_EQ(signature, "MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D");
    EXPECT_FALSE(signer.getSignature(eOAuthHttpInvalid, "http://photos.example.net/photos", parameters, signature));
}

TEST(OAuth, EveryHeaderHasItsOwnNonceAndLeavesTheRandomSequenceAlone) {
    oAuth signer;
    EXPECT_TRUE(signer.extractOAuthTokenKeySecret("oauth_token=key&oauth_token_secret=secret&screen_name=ada"));
    signer.setOAuthPin("pin");
    const auto sign = [&](bool includeVerifier) {
        std::string header;
        signer.getOAuthHeader(eOAuthHttpPost, "http://host/path?a=b c", "d=e", header, includeVerifier);
        OAuthParameters fields;
        TwitterWebAPI::SepareteParameter2(header.substr(oAuth::kHeaderPrefix.size()), &fields);
        return fields;
    };

    // Seeding twice makes the next draw known. After two headers lrand48 must still give that
    // first value, so making a nonce may neither draw from this sequence nor reseed it.
    srand48(1);
    const long draw = lrand48();
    srand48(1);
    OAuthParameters first = sign(false), second = sign(true);
    EXPECT_EQ(lrand48(), draw);
    EXPECT_NE(first["oauth_nonce"], second["oauth_nonce"]);
    EXPECT_EQ(first["oauth_token"], "key");
    EXPECT_EQ(first.size(), 7u);
    EXPECT_EQ(second["oauth_verifier"], "pin");
}

}  // namespace
}  // namespace orbit
