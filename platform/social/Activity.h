#pragma once

#include <functional>
#include <string>

namespace orbit::social {

/// The Java activity that loaded the game. Main thread only.
class Activity {
public:
    using Method = std::function<bool(const std::string&, const std::string&)>;

    /// Null on the desktop.
    static Activity* current() { return s_current; }
    static void setCurrent(Activity* activity) { s_current = activity; }

    /// Its `static boolean name(String, String)`; empty when it has none.
    virtual Method findMethod(const std::string& name) = 0;

protected:
    ~Activity() = default;

private:
    static inline Activity* s_current = nullptr;
};

}  // namespace orbit::social
