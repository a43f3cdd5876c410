/*
 * Holds Sha256Digest and the Base64 functions against OpenSSL on generated bytes, then pins what
 * the decoder makes of malformed text. noise() supplies the bytes for both comparisons, which walk
 * through the lengths from zero up. decoded() gives both Base64 tests the decoder's buffer as an
 * optional string.
 */
#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <random>

#include "network/Base64.h"
#include "network/Sha256Digest.h"

namespace orbit {
namespace {

using Bytes = std::basic_string<unsigned char>;

std::optional<std::string> decoded(const std::string& text) {
    unsigned char* bytes = nullptr;
    const unsigned length = base64Decode(reinterpret_cast<const unsigned char*>(text.data()), text.size(), &bytes);
    const std::unique_ptr<unsigned char[]> owned(bytes);
    // A null buffer means failure. Empty input has to yield a buffer, or length 0 would not come
    // back as an empty string.
    return bytes ? std::optional(std::string(bytes, bytes + length)) : std::nullopt;
}

Bytes noise(size_t length) {
    // Seeded by the length, so a failing length fails again with the same bytes.
    std::mt19937 random(length);
    Bytes bytes(length, 0);
    std::ranges::generate(bytes, random);
    return bytes;
}

TEST(Sha256, AgreesWithOpenSslAcrossBlockBordersAndSplits) {
    Sha256Digest digest;
    for (unsigned length = 0; length < 300; ++length) {
        const Bytes bytes = noise(length);
        std::array<unsigned char, Sha256Digest::kHashSize> ours{}, theirs{};
        digest.reset();
        // At length 100 the parts are 33 and 67 bytes; below 3 the first is empty.
        digest.update(bytes.data(), length / 3);
        digest.update(bytes.data() + length / 3, length - length / 3);
        digest.finalise();
        digest.getHash(ours.data());
        SHA256(bytes.data(), length, theirs.data());
        ASSERT_EQ(ours, theirs) << length;
    }
}

TEST(Base64, AgreesWithOpenSslAndComesBack) {
    for (unsigned length = 0; length < 100; ++length) {
        const Bytes bytes = noise(length);
        std::array<char, 200> theirs{};
        const unsigned size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(theirs.data()), bytes.data(), length);
        char* ours = nullptr;
        EXPECT_EQ(base64Encode(bytes.data(), length, &ours), size);
        const std::unique_ptr<char[]> owned(ours);
        ASSERT_STREQ(ours, theirs.data());
        ASSERT_EQ(decoded(ours), std::string(bytes.begin(), bytes.end()));
    }
}

TEST(Base64, DecodesLeniently) {
    EXPECT_EQ(decoded("YW J\xffj"), "abc");
    EXPECT_EQ(decoded("YQ=YWJj"), "a");
    // The last three characters make no whole group and are dropped.
    EXPECT_EQ(decoded("YWJjYWI"), "abc");
    EXPECT_EQ(decoded("Y="), std::nullopt);
}

}  // namespace
}  // namespace orbit
