#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace orbit {

/// Base of a class with one process-wide instance. Main thread only.
template <typename T>
class KSingleton {
public:
    KSingleton(const KSingleton&) = delete;
    KSingleton& operator=(const KSingleton&) = delete;

    /// Creates the instance on first use.
    static T* get() { return m_pSingleton ? static_cast<T*>(m_pSingleton) : new T; }

protected:
    KSingleton() {
        if (m_pSingleton) failAssertion("NULL == KSingleton< T >::m_pSingleton");
        m_pSingleton = this;
    }
    ~KSingleton() { m_pSingleton = nullptr; }

private:
    /// Unlike assert(), this holds in release builds too.
    [[noreturn]] static void failAssertion(const char* text,
                                           std::source_location at = std::source_location::current()) {
        std::fprintf(stderr, "%s:%u: %s: assertion \"%s\" failed\n", at.file_name(), at.line(), at.function_name(),
                     text);
        std::abort();
    }

    /// Kept as the base: while the constructor above runs, the object is not yet a T.
    static inline KSingleton* m_pSingleton = nullptr;
};

}  // namespace orbit
