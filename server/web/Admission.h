#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/web/Http.h"

namespace server {

/// Counts the requests that are let in, each caller's and all together, from when they are read whole until they are
/// answered.
class Door {
public:
    explicit Door(Admission admission) : m_admission(std::move(admission)) {}

    /// Holds one admission while it lives.
    class Pass {
    public:
        Pass(Door& door, std::string caller) : m_door(door), m_caller(std::move(caller)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() { m_door.release(m_caller); }

    private:
        Door& m_door;
        const std::string m_caller;
    };

    const std::string& callerCookie() const { return m_admission.callerCookie; }

    /// Null when the caller, or everybody together, has as many requests in as may be. An empty caller is nobody's.
    std::unique_ptr<Pass> admit(std::string caller);

private:
    void release(const std::string& caller);

    const Admission m_admission;
    std::mutex m_mutex;
    int m_admitted = 0;
    std::unordered_map<std::string, int> m_callers;
};

}  // namespace server
