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
    {
        const std::lock_guard lock(m_mutex);
        Line& line = lines.lines[key];
        if (isCaller && line.in >= m_admission.mostPerCaller) return false;
        line.waiting.emplace_back(++m_arrivals, guest);
        ++line.in;
        if (line.waiting.size() == 1) lines.turns.push_back(key);
        if (++lines.waiting == 1 && !isCaller) m_callers.turns.push_back(kStrangersTurn);
        if (lines.waiting > lines.most) refused = turnAwayGreediest(lines);
    }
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
        }
        Line& line = lines->lines.at(key);
        guest = std::move(line.waiting.front().second);
        line.waiting.pop_front();
        if (!line.waiting.empty()) lines->turns.push_back(key);
        --lines->waiting;
        if (lines == &m_strangers && m_strangers.waiting > 0) m_callers.turns.push_back(kStrangersTurn);
    }
    guest->enter(std::make_unique<Pass>(*this, *lines, std::move(key)));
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
    if (line.waiting.empty()) lineEmptied(lines, greediest->first);
    if (line.in == 0) lines.lines.erase(greediest);
    return refused;
}

void Door::leave(Lines& lines, const std::string& key) {
    const std::lock_guard lock(m_mutex);
    const auto line = lines.lines.find(key);
    if (--line->second.in == 0) lines.lines.erase(line);
}

void Door::lineEmptied(Lines& lines, const std::string& key) {
    std::erase(lines.turns, key);
    if (&lines == &m_strangers && lines.waiting == 0) std::erase(m_callers.turns, kStrangersTurn);
}

}  // namespace server
