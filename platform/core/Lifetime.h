#pragma once

#include <memory>
#include <utility>

namespace orbit {

/// A member that lets callbacks find out whether its owner still exists. Owner and callbacks live on the main thread;
/// a guarded callback may travel through other threads on its way there.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps a callback so that it does nothing once the owner is gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = watch(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    std::weak_ptr<const void> watch() const { return m_token; }

    /// Silences every callback guarded so far.
    void renew() { m_token = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> m_token = std::make_shared<char>();
};

}  // namespace orbit
