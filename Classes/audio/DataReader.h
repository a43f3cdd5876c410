#pragma once

#include <vector>

namespace orbit {

/// A cursor over its own copy of some bytes. It never leaves them: whatever would is cut short.
class DataReader {
public:
    void DataInitialize(const unsigned char* source, unsigned size);
    void SetMaxSize(unsigned size);

    /// Returns how many bytes it copied.
    unsigned Read(unsigned count, void* destination);
    void Write(unsigned count, const void* source);

    void SetPointer(unsigned pointer) { m_pointer = pointer; }
    bool EndOfData() const { return remaining() == 0; }
    void Clear() { *this = {}; }

private:
    unsigned remaining() const;

    std::vector<unsigned char> m_data;
    unsigned m_pointer = 0;
};

}  // namespace orbit
