/*
 * Copies bytes out of or into the buffer at the cursor, after cutting each count to what
 * remaining() reports.
 */
#include "audio/DataReader.h"

#include <algorithm>
#include <cstring>

namespace orbit {

void DataReader::DataInitialize(const unsigned char* source, unsigned size) { m_data.assign(source, source + size); }

void DataReader::SetMaxSize(unsigned size) { m_data.assign(size, 0); }

unsigned DataReader::Read(unsigned count, void* destination) {
    count = std::min(count, remaining());
    // At the end of the data there is no element to index, so a count of 0 must skip the copy.
    if (count > 0) std::memcpy(destination, &m_data[m_pointer], count);
    m_pointer += count;
    return count;
}

void DataReader::Write(unsigned count, const void* source) {
    count = std::min(count, remaining());
    if (count > 0) std::memcpy(&m_data[m_pointer], source, count);
    m_pointer += count;
}

unsigned DataReader::remaining() const {
    const auto size = static_cast<unsigned>(m_data.size());
    // SetPointer accepts positions past the end. Without the min, size 10 and cursor 12 would wrap
    // to a huge number instead of giving 0.
    return size - std::min(m_pointer, size);
}

}  // namespace orbit
