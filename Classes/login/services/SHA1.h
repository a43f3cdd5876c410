#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace orbit {

/// SHA-1 of FIPS 180-1.
class CSHA1 {
public:
    static constexpr size_t kBlockSize = 64, kDigestSize = 20;
    enum ReportType : unsigned char { kHexadecimal, kDecimal };

    CSHA1() { Reset(); }
    ~CSHA1() { Reset(); }

    void Reset();
    void Update(const unsigned char* bytes, size_t length);
    /// Updates with the file's content; false when it cannot be read.
    bool HashFile(const char* path);
    /// Leaves the digest and nothing of the message. Reset() before hashing again.
    void Final();

    void GetHash(unsigned char* digest) const;
    /// Appends the digest's bytes, separated by blanks; `text` needs room for 80 more characters.
    void ReportHash(char* text, unsigned char type = kHexadecimal) const;

    /// The compression function: folds one block into five words of state.
    static void Transform(uint32_t* state, const unsigned char* block);

private:
    std::array<uint32_t, 5> m_state{};
    uint64_t m_length = 0;  ///< in bytes
    std::array<unsigned char, kBlockSize> m_block{};
    std::array<unsigned char, kDigestSize> m_digest{};
};

/// HMAC of RFC 2104 over SHA-1, for a message of any length.
class CHMAC_SHA1 {
public:
    /// Writes CSHA1::kDigestSize bytes.
    void HMAC_SHA1(const unsigned char* message, size_t messageLength, const unsigned char* key, size_t keyLength,
                   unsigned char* digest);

private:
    CSHA1 m_hash;
};

}  // namespace orbit
