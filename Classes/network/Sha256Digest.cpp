/*
 * Computes SHA-256 over a stream of bytes and offers a one-call form that returns hexadecimal
 * text. Message bytes and padding alike go through put(), which fills a 64-byte block and runs
 * compress() each time it is full, so input may arrive in pieces of any size. The state is the
 * digest only after finalise(), and reset() must come before a new message.
 */
#include "network/Sha256Digest.h"

#include <bit>

#include "platform/core/Format.h"

namespace orbit {
namespace {

using Word = std::uint32_t;
using std::rotr;

constexpr std::array<Word, 8> kInitialState{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// One constant for each round. The size of this table also sets the length of the message schedule
// and the number of rounds in compress().
constexpr std::array<Word, 64> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// The six functions of the standard, under its names.
Word ch(Word x, Word y, Word z) { return (x & y) ^ (~x & z); }
Word maj(Word x, Word y, Word z) { return (x & y) ^ (x & z) ^ (y & z); }
Word bigSigma0(Word x) { return rotr(x, 2) ^ rotr(x, 13) ^ rotr(x, 22); }
Word bigSigma1(Word x) { return rotr(x, 6) ^ rotr(x, 11) ^ rotr(x, 25); }
Word sigma0(Word x) { return rotr(x, 7) ^ rotr(x, 18) ^ (x >> 3); }
Word sigma1(Word x) { return rotr(x, 17) ^ rotr(x, 19) ^ (x >> 10); }

}  // namespace

// The block buffer needs no clearing, since all 64 bytes are overwritten before compress() reads
// them.
void Sha256Digest::reset() {
    m_state = kInitialState;
    m_length = 0;
}

void Sha256Digest::update(const unsigned char* bytes, unsigned length) {
    for (unsigned i = 0; i < length; ++i) put(bytes[i]);
}

void Sha256Digest::finalise() {
    // Taken before the padding, because put() counts padding bytes in m_length too.
    const std::uint64_t bits = m_length * 8;
    // Zeros follow until 8 bytes of the block are left. A 3-byte message gets 0x80 and 52 zeros to
    // reach 56; a 56-byte one is already past that point after 0x80 and runs on to 120, in a
    // second block.
    put(0x80);
    while (m_length % kBlockSize != kBlockSize - sizeof bits) put(0);
    // The length goes in high byte first. Its last byte fills the block, so put() compresses it
    // and nothing stays pending.
    for (int shift = 56; shift >= 0; shift -= 8) put(bits >> shift);
}

void Sha256Digest::getHash(unsigned char* out) const {
    for (const Word word : m_state)
        for (int shift = 24; shift >= 0; shift -= 8) *out++ = word >> shift;
}

void Sha256Digest::put(unsigned char byte) {
    m_block[m_length++ % kBlockSize] = byte;
    if (m_length % kBlockSize == 0) compress();
}

void Sha256Digest::compress() {
    std::array<Word, kRoundConstants.size()> w{};
    // Packs four bytes to a word, first byte highest: 61 62 63 80 becomes 0x61626380. This gives
    // the same result on any byte order.
    for (size_t i = 0; i < kBlockSize; ++i) w[i / sizeof(Word)] = w[i / sizeof(Word)] << 8 | m_block[i];
    for (size_t t = kBlockSize / sizeof(Word); t < w.size(); ++t)
        w[t] = sigma1(w[t - 2]) + w[t - 7] + sigma0(w[t - 15]) + w[t - 16];

    auto working = m_state;
    for (size_t t = 0; t < w.size(); ++t) {
        // The binding is a copy, so the new values below are all worked out from the old ones.
        const auto [a, b, c, d, e, f, g, h] = working;
        const Word t1 = h + bigSigma1(e) + ch(e, f, g) + kRoundConstants[t] + w[t];
        const Word t2 = bigSigma0(a) + maj(a, b, c);
        working = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    // The rounds worked on a copy because the state from before the block must be added back here.
    // Sums wrap at 32 bits, as the algorithm needs.
    for (size_t i = 0; i < m_state.size(); ++i) m_state[i] += working[i];
}

std::string sha256Hex(std::string_view bytes) {
    Sha256Digest digest;
    digest.update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    digest.finalise();
    std::array<unsigned char, Sha256Digest::kHashSize> hash{};
    digest.getHash(hash.data());
    std::string hex;
    // Two digits for each byte keep leading zeros: 10 gives "0a", not "a".
    for (const unsigned char byte : hash) hex += format("%02x", byte);
    return hex;
}

}  // namespace orbit
