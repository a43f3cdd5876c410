/*
 * Queues guests in lines by caller or address and hands out turns, one guest per line at a time.
 * admit puts a guest in line and may turn one away; serveNext takes the front turn and enters its
 * guest with a Pass, whose end calls leave, which queues the line again if others wait. One mutex
 * guards the lines, turns and counts, while guests and the wake function are called outside it.
 */
#include "server/web/Admission.h"

#include <algorithm>

namespace server {
namespace {

/// The strangers' turn among the callers', whose names are never empty.
const std::string kStrangersTurn;

}  // namespace

bool Door::admit(std::shared_ptr<Guest> guest, const std::string& cookie, const std::string& address) {
    // Without callerOf the cookie's own text is the key; a cookie for which callerOf gives an
    // empty name counts as a stranger's.
    std::string caller = cookie.empty() || !m_admission.callerOf ? cookie : m_admission.callerOf(cookie);
    const bool isCaller = !caller.empty();
    Lines& lines = isCaller ? m_callers : m_strangers;
    const std::string key = isCaller ? std::move(caller) : address;
    std::shared_ptr<Guest> refused;
    bool woke = false;
    {
        const std::lock_guard lock(m_mutex);
        const Clock::time_point now = m_now();
        const auto found = lines.lines.find(key);
        if (found != lines.lines.end() && found->second.in >= lines.mostPerLine) return false;
        Line& line = found == lines.lines.end() ? lines.lines[key] : found->second;
        line.waiting.emplace_back(++m_arrivals, guest);
        ++line.in;
        ++lines.in;
        ++lines.waiting;
        // A line with others waiting has its turn queued already, and one being served is queued
        // again by leave; a second turn would let two of its guests in at once.
        if (line.waiting.size() == 1 && !line.serving) woke = await(lines, key, now);
        // What waits is judged by how long the line whose turn is next has waited for it: a newcomer waits a round.
        if (lines.waiting > lines.most) {
            refused = turnAwayGreediest(lines, false);
        } else if (!lines.turns.empty() && now - lines.turns.front().since > m_admission.behind) {
            refused = turnAwayGreediest(lines, true);
        }
    }
    // A turn that has been taken away again finds nobody, and costs nothing.
    if (woke) m_wake();
    // The newcomer may itself be the one taken out; false tells the caller so, and turnAway is not
    // called on it as well.
    if (refused == guest) return false;
    if (refused) refused->turnAway();
    return true;
}

void Door::serveNext() {
    Lines* lines = &m_callers;
    std::string key;
    std::shared_ptr<Guest> guest;
    {
        const std::lock_guard lock(m_mutex);
        if (m_callers.turns.empty()) return;
        key = std::move(m_callers.turns.front().key);
        m_callers.turns.pop_front();
        if (key == kStrangersTurn) {
            lines = &m_strangers;
            key = std::move(m_strangers.turns.front().key);
            m_strangers.turns.pop_front();
            m_servingStranger = true;
        }
        Line& line = lines->lines.at(key);
        guest = std::move(line.waiting.front().second);
        line.waiting.pop_front();
        line.serving = true;
        --lines->waiting;
    }
    // Outside the lock, because a guest that lets its pass go within enter comes back through
    // leave, which takes the same mutex.
    guest->enter(std::make_unique<Pass>(*this, *lines, std::move(key)));
}

bool Door::await(Lines& lines, const std::string& key, Clock::time_point now) {
    lines.turns.push_back({key, now});
    if (&lines == &m_callers) return true;
    // The strangers have at most one turn among the callers': it is there already if another of
    // their lines was queued, and leave puts it back after a stranger is served.
    if (m_servingStranger || lines.turns.size() > 1) return false;
    m_callers.turns.push_back({kStrangersTurn, now});
    return true;
}

std::shared_ptr<Door::Guest> Door::turnAwayGreediest(Lines& lines, bool beyondShare) {
    auto greediest = lines.lines.end();
    const auto weight = [](const Line& line) {
        // Of two that hold as many, the one whose newest came last.
        return std::pair(line.in, line.waiting.back().first);
    };
    for (auto each = lines.lines.begin(); each != lines.lines.end(); ++each) {
        // A line whose only guest is being served has nobody to take out, and weight needs a last
        // one waiting.
        if (each->second.waiting.empty()) continue;
        if (greediest == lines.lines.end() || weight(each->second) > weight(greediest->second)) greediest = each;
    }
    if (greediest == lines.lines.end()) return nullptr;
    Line& line = greediest->second;
    // Its share is what all hold over the lines that hold anything.
    if (beyondShare && static_cast<std::size_t>(line.in) * lines.lines.size() <= static_cast<std::size_t>(lines.in)) {
        return nullptr;
    }
    std::shared_ptr<Guest> refused = std::move(line.waiting.back().second);
    line.waiting.pop_back();
    --line.in;
    --lines.in;
    --lines.waiting;
    if (line.waiting.empty()) {
        std::erase_if(lines.turns, [&](const Turn& turn) { return turn.key == greediest->first; });
        if (&lines == &m_strangers && lines.turns.empty()) {
            std::erase_if(m_callers.turns, [](const Turn& turn) { return turn.key == kStrangersTurn; });
        }
    }
    // A line with a guest still being served stays, since leave looks it up by key.
    if (line.in == 0) lines.lines.erase(greediest);
    return refused;
}

void Door::leave(Lines& lines, const std::string& key) {
    bool woke = false;
    {
        const std::lock_guard lock(m_mutex);
        const Clock::time_point now = m_now();
        const auto found = lines.lines.find(key);
        Line& line = found->second;
        --line.in;
        --lines.in;
        line.serving = false;
        // Cleared before await, which would otherwise hold back the strangers' next turn.
        if (&lines == &m_strangers) m_servingStranger = false;
        if (!line.waiting.empty()) woke = await(lines, key, now);
        // await gives false when other strangers' lines are queued too, or was not called when
        // this line is empty; the shared turn is still due.
        if (&lines == &m_strangers && !woke && !lines.turns.empty()) {
            m_callers.turns.push_back({kStrangersTurn, now});
            woke = true;
        }
        if (line.in == 0) lines.lines.erase(found);
    }
    if (woke) m_wake();
}

}  // namespace server
