#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbit {

/// SHA-256 as in FIPS 180-4: update() any number of times, finalise() once, then getHash().
class Sha256Digest {
public:
    static constexpr size_t kHashSize = 32;

    Sha256Digest() { reset(); }

    void reset();
    void update(const unsigned char* bytes, unsigned length);
    void finalise();
    /// Writes kHashSize bytes.
    void getHash(unsigned char* out) const;

private:
    static constexpr size_t kBlockSize = 64;

    void put(unsigned char byte);
    void compress();

    std::array<std::uint32_t, 8> m_state{};
    std::array<unsigned char, kBlockSize> m_block{};
    std::uint64_t m_length = 0;
};

/// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace orbit
