#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/web/Http.h"

namespace server {

/// Lets requests in to the handlers, from when they are read whole until they are answered. Each caller's requests
/// wait in a line of their own and the lines take turns, so that a request waits for at most one of each other busy
/// caller. The requests of no caller wait in lines by address, which together take one turn among the callers': a
/// crowd of strangers costs a caller one request a round, however many addresses it comes from.
class Door {
public:
    class Pass;

    /// A request that has been let in.
    class Guest {
    public:
        /// On a handler thread, in its turn. Its place in its caller's line is held until the pass is let go, which
        /// is to be before the answer goes out: the caller may send its next request as soon as it has the answer.
        virtual void enter(std::unique_ptr<Pass> pass) = 0;
        /// It is answered 503 instead: its line was the longest when too many waited.
        virtual void turnAway() = 0;

    protected:
        ~Guest() = default;
    };

    explicit Door(Admission admission) : m_admission(std::move(admission)) {}

    const std::string& callerCookie() const { return m_admission.callerCookie; }

    /// False when the guest is turned away at once. Each guest that is let in asks for one call of `serveNext`.
    bool admit(std::shared_ptr<Guest> guest, const std::string& cookie, const std::string& address);
    /// On a handler thread: lets in the guest whose turn it is, if any is still waiting.
    void serveNext();

private:
    struct Lines;

public:
    class Pass {
    public:
        Pass(Door& door, Lines& lines, std::string key) : m_door(door), m_lines(lines), m_key(std::move(key)) {}
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass() { m_door.leave(m_lines, m_key); }

    private:
        Door& m_door;
        Lines& m_lines;
        const std::string m_key;
    };

private:
    struct Line {
        /// With the count of arrivals at which each came.
        std::deque<std::pair<std::uint64_t, std::shared_ptr<Guest>>> waiting;
        /// Waiting or being served.
        int in = 0;
    };

    /// Lines that share one bound.
    struct Lines {
        int most = 0;
        int waiting = 0;
        std::unordered_map<std::string, Line> lines;
        /// The lines with someone waiting, in the order of their turns.
        std::deque<std::string> turns;
    };

    /// Takes the greediest line's newest guest out, which may be the one that has just come.
    std::shared_ptr<Guest> turnAwayGreediest(Lines& lines);
    void leave(Lines& lines, const std::string& key);
    void lineEmptied(Lines& lines, const std::string& key);

    const Admission m_admission;
    std::mutex m_mutex;
    std::uint64_t m_arrivals = 0;
    Lines m_callers{.most = m_admission.most};
    Lines m_strangers{.most = m_admission.mostOfNoCaller};
};

}  // namespace server
