#include "login/services/SHA1.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <span>

#include "platform/core/Format.h"

namespace orbit {
namespace {

constexpr size_t kRounds = 80, kRoundsPerStage = 20, kBlockWords = 16;

uint32_t roundMix(size_t round, uint32_t b, uint32_t c, uint32_t d) {
    switch (round / kRoundsPerStage) {
        case 0: return ((b & c) | (~b & d)) + 0x5A827999;
        case 1: return (b ^ c ^ d) + 0x6ED9EBA1;
        case 2: return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
        default: return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

template <class Word>
void writeBigEndian(Word word, unsigned char* bytes) {
    for (size_t i = sizeof word; i-- > 0; word >>= 8) bytes[i] = static_cast<unsigned char>(word);
}

}  // namespace

void CSHA1::Reset() {
    m_state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    m_length = 0;
}

void CSHA1::Transform(uint32_t* state, const unsigned char* block) {
    std::array<uint32_t, kRounds> words{};
    for (size_t i = 0; i < kBlockSize; ++i) words[i / 4] = words[i / 4] << 8 | block[i];
    for (size_t i = kBlockWords; i < kRounds; ++i) {
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
    }

    std::array work{state[0], state[1], state[2], state[3], state[4]};
    for (size_t round = 0; round < kRounds; ++round) {
        const auto [a, b, c, d, e] = work;
        work = {std::rotl(a, 5) + roundMix(round, b, c, d) + e + words[round], a, std::rotl(b, 30), c, d};
    }
    for (size_t i = 0; i < work.size(); ++i) state[i] += work[i];
}

void CSHA1::Update(const unsigned char* bytes, size_t length) {
    for (const unsigned char byte : std::span(bytes, length)) {
        m_block[m_length++ % kBlockSize] = byte;
        if (m_length % kBlockSize == 0) Transform(m_state.data(), m_block.data());
    }
}

bool CSHA1::HashFile(const char* path) {
    constexpr size_t kPieceSize = 8000;
    if (!path) return false;
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, kPieceSize> piece;
    while (file) Update(piece.data(), file.read(reinterpret_cast<char*>(piece.data()), piece.size()).gcount());
    return file.eof() && !file.bad();
}

void CSHA1::Final() {
    constexpr unsigned char kEndMark = 0x80, kFiller = 0;
    std::array<unsigned char, sizeof m_length> bitCount;
    writeBigEndian(m_length * 8, bitCount.data());
    Update(&kEndMark, 1);
    while ((m_length + bitCount.size()) % kBlockSize != 0) Update(&kFiller, 1);
    Update(bitCount.data(), bitCount.size());

    for (size_t i = 0; i < m_state.size(); ++i) writeBigEndian(m_state[i], &m_digest[i * sizeof(uint32_t)]);
    m_block = {};
    m_state = {};
    m_length = 0;
}

void CSHA1::GetHash(unsigned char* digest) const { std::ranges::copy(m_digest, digest); }

void CSHA1::ReportHash(char* text, unsigned char type) const {
    if (!text) return;
    if (type != kHexadecimal && type != kDecimal) {
        std::strcpy(text, "Error: Unknown report type!");
        return;
    }
    std::string report;
    for (const unsigned byte : m_digest) {
        report.append(report.empty() ? "" : " ").append(format(type == kHexadecimal ? "%02X" : "%u", byte));
    }
    std::strcat(text, report.c_str());
}

void CHMAC_SHA1::HMAC_SHA1(const unsigned char* message, size_t messageLength, const unsigned char* key,
                           size_t keyLength, unsigned char* digest) {
    constexpr unsigned char kInnerPad = 0x36, kOuterPad = 0x5C;
    using Bytes = std::span<const unsigned char>;
    using Block = std::array<unsigned char, CSHA1::kBlockSize>;

    const auto hash = [this](Bytes head, Bytes tail, unsigned char* out) {
        m_hash.Reset();
        m_hash.Update(head.data(), head.size());
        m_hash.Update(tail.data(), tail.size());
        m_hash.Final();
        m_hash.GetHash(out);
    };
    const auto padded = [](Block block, unsigned char pad) {
        for (unsigned char& byte : block) byte ^= pad;
        return block;
    };

    Block blockKey{};
    if (keyLength > blockKey.size()) {
        hash({key, keyLength}, {}, blockKey.data());
    } else {
        std::copy_n(key, keyLength, blockKey.begin());
    }
    std::array<unsigned char, CSHA1::kDigestSize> inner;
    hash(padded(blockKey, kInnerPad), {message, messageLength}, inner.data());
    hash(padded(blockKey, kOuterPad), inner, digest);
}

}  // namespace orbit
