#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/web/Http.h"

namespace server {

/// Lets requests in to the handlers, from when they are read whole until they are answered. Each caller's requests
/// wait in a line of their own, one of them is served at a time, and the lines take turns: so a request waits for at
/// most one of each other busy caller, wherever it waits. The requests of no caller wait in lines by address, which
/// together take one turn among the callers', one request at a time: a crowd of strangers costs a caller one request
/// a round, however many addresses it comes from. A request is refused for others' sake only when the server is
/// behind, and then only from a line that holds more than its share.
class Door {
public:
    class Pass;

    /// A request that has been let in.
    class Guest {
    public:
        /// On a handler thread, in its turn. Its line's turn is held until the pass is let go, which is to be before
        /// the answer goes out: the caller may send its next request as soon as it has the answer.
        virtual void enter(std::unique_ptr<Pass> pass) = 0;
        /// It is answered 503 instead: its line held the most while the server was behind, or while too many waited.
        virtual void turnAway() = 0;

    protected:
        ~Guest() = default;
    };

    /// `wake` is called whenever a line's turn comes, and is to have `serveNext` called once for it on a handler
    /// thread. `now` tells the time, which the tests may set.
    Door(Admission admission, std::function<void()> wake, std::function<Clock::time_point()> now = Clock::now)
        : m_admission(std::move(admission)), m_wake(std::move(wake)), m_now(std::move(now)) {}

    const std::string& callerCookie() const { return m_admission.callerCookie; }

    /// False when the guest is turned away at once. `cookie` is the caller cookie's text, empty when there is none.
    bool admit(std::shared_ptr<Guest> guest, const std::string& cookie, const std::string& address);
    /// Lets in the guest whose turn it is, if any is still waiting.
    void serveNext();

private:
    struct Lines;

public:
    /// Holds a line's turn while it lives.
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
        bool serving = false;
    };

    /// A line whose turn may come, since `since`.
    struct Turn {
        std::string key;
        Clock::time_point since;
    };

    /// Lines that share one bound.
    struct Lines {
        int mostPerLine = 0;
        int most = 0;
        int waiting = 0;
        /// Waiting or being served, in all the lines.
        int in = 0;
        std::unordered_map<std::string, Line> lines;
        /// The lines whose turn may come, in the order of their turns: those with someone waiting and nobody served.
        std::deque<Turn> turns;
    };

    /// With the mutex held: puts the line among those whose turn may come; whether it is the callers' new turn.
    bool await(Lines& lines, const std::string& key, Clock::time_point now);
    /// Takes the newest guest out of the line that holds most, which may be the one that has just come; none when
    /// `beyondShare` and that line holds no more than its share.
    std::shared_ptr<Guest> turnAwayGreediest(Lines& lines, bool beyondShare);
    void leave(Lines& lines, const std::string& key);

    const Admission m_admission;
    const std::function<void()> m_wake;
    const std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    std::uint64_t m_arrivals = 0;
    Lines m_callers{.mostPerLine = m_admission.mostPerCaller, .most = m_admission.most};
    Lines m_strangers{.mostPerLine = m_admission.mostPerAddress, .most = m_admission.mostOfNoCaller};
    bool m_servingStranger = false;
};

}  // namespace server
