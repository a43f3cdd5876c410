#pragma once

#include <algorithm>
#include <memory>

namespace orbit {

/// A byte array that never grows: its owner reserves the whole size first.
template <typename T>
class TArray {
public:
    void SetMaxSize(unsigned size) {
        Clear();
        m_data = std::make_unique_for_overwrite<T[]>(size);
        m_capacity = size;
    }

    /// Appends what fits and drops the rest.
    void Write(const T* source, unsigned count) {
        count = std::min(count, m_capacity - m_length);
        std::copy_n(source, count, m_data.get() + m_length);
        m_length += count;
    }

    const T* data() const { return m_data.get(); }
    unsigned GetLength() const { return m_length; }
    void Clear() { *this = {}; }

private:
    std::unique_ptr<T[]> m_data;
    unsigned m_capacity = 0;
    unsigned m_length = 0;
};

}  // namespace orbit
