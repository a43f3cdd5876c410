#pragma once

#include <new>
#include <utility>

namespace orbit {

template <class T>
class Ref;

/// An object that lives as long as a Ref holds it. Main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    /// The second step of make(), when virtual calls work. False gives up the object.
    virtual bool init() { return true; }

private:
    template <class T>
    friend class Ref;

    void retain() { ++m_holders; }
    void release();

    int m_holders = 0;
};

/// An owning pointer. A plain pointer to a Counted never owns.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }
    ~Ref() {
        if (m_counted) m_counted->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
    Counted* m_counted = nullptr;  // The same object, so that a Ref to a type that is only declared can be a member.
};

void holdUntilFrameEnd(Counted& object);
/// Lets go of everything that was held until the frame's end.
void releaseFrameHolds();

/// Constructs and initialises an object; null when that fails. It is released at the frame's end unless something
/// holds it by then.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    const Ref<T> object = new (std::nothrow) T(std::forward<Arguments>(arguments)...);
    if (!object || !static_cast<Counted&>(*object).init()) return nullptr;
    holdUntilFrameEnd(*object);
    return object;
}

}  // namespace orbit
