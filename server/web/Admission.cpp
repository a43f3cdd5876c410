#include "server/web/Admission.h"

#include <algorithm>

namespace server {
namespace {

/// The strangers' turn among the callers', whose cookies are never empty.
const std::string kStrangersTurn;

}  // namespace

bool Door::admit(std::shared_ptr<Guest> guest, const std::string& cookie, const std::string& address) {
    const bool isCaller = !cookie.empty() && (!m_admission.namesCaller || m_admission.namesCaller(cookie));
    Lines& lines = isCaller ? m_callers : m_strangers;
    const std::string& key = isCaller ? cookie : address;
    std::shared_ptr<Guest> refused;
    bool woke = false;
    {
        const std::lock_guard lock(m_mutex);
        Line& line = lines.lines[key];
        if (isCaller && line.in >= m_admission.mostPerCaller) return false;
        line.waiting.emplace_back(++m_arrivals, guest);
        ++line.in;
        ++lines.waiting;
        if (line.waiting.size() == 1 && !line.serving) woke = await(lines, key);
        if (lines.waiting > lines.most) refused = turnAwayGreediest(lines);
    }
    // A turn that has been taken away again finds nobody, and costs nothing.
    if (woke) m_wake();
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
        key = std::move(m_callers.turns.front());
        m_callers.turns.pop_front();
        if (key == kStrangersTurn) {
            lines = &m_strangers;
            key = std::move(m_strangers.turns.front());
            m_strangers.turns.pop_front();
            m_servingStranger = true;
        }
        Line& line = lines->lines.at(key);
        guest = std::move(line.waiting.front().second);
        line.waiting.pop_front();
        line.serving = true;
        --lines->waiting;
    }
    guest->enter(std::make_unique<Pass>(*this, *lines, std::move(key)));
}

bool Door::await(Lines& lines, const std::string& key) {
    lines.turns.push_back(key);
    if (&lines == &m_callers) return true;
    if (m_servingStranger || lines.turns.size() > 1) return false;
    m_callers.turns.push_back(kStrangersTurn);
    return true;
}

std::shared_ptr<Door::Guest> Door::turnAwayGreediest(Lines& lines) {
    const auto greediest = std::ranges::max_element(lines.lines, {}, [](const auto& entry) {
        const Line& line = entry.second;
        // Of two as long, the one whose newest came last.
        return std::pair(line.waiting.size(), line.waiting.empty() ? 0 : line.waiting.back().first);
    });
    Line& line = greediest->second;
    std::shared_ptr<Guest> refused = std::move(line.waiting.back().second);
    line.waiting.pop_back();
    --line.in;
    --lines.waiting;
    if (line.waiting.empty()) {
        std::erase(lines.turns, greediest->first);
        if (&lines == &m_strangers && lines.turns.empty()) std::erase(m_callers.turns, kStrangersTurn);
    }
    if (line.in == 0) lines.lines.erase(greediest);
    return refused;
}

void Door::leave(Lines& lines, const std::string& key) {
    bool woke = false;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = lines.lines.find(key);
        Line& line = found->second;
        --line.in;
        line.serving = false;
        if (&lines == &m_strangers) m_servingStranger = false;
        if (!line.waiting.empty()) woke = await(lines, key);
        if (&lines == &m_strangers && !woke && !lines.turns.empty()) {
            m_callers.turns.push_back(kStrangersTurn);
            woke = true;
        }
        if (line.in == 0) lines.lines.erase(found);
    }
    if (woke) m_wake();
}

}  // namespace server
