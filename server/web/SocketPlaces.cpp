#include "server/web/SocketPlaces.h"

#include <sys/resource.h>

#include <algorithm>
#include <tuple>

#include "server/web/Peer.h"

namespace server {

long long SocketPlaces::openFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return static_cast<long long>(std::min<rlim_t>(files.rlim_cur, 1 << 30));
}

int SocketPlaces::forThisMachine() {
    const long long open = openFiles();
    return static_cast<int>(std::min<long long>(open - keptForOthers(open), kMemoryBudget / kSocketMemory));
}

bool SocketPlaces::take(const std::string& address) {
    std::shared_ptr<Peer> yielding;
    {
        const std::lock_guard lock(m_mutex);
        const Clock::time_point now = Clock::now();
        const auto strangers = m_strangers.find(address);
        const Peer* chosen = nullptr;
        if (strangers != m_strangers.end() && strangers->second.count >= kStrangersPerAddress) {
            // The address gives up one of its own, or nothing.
            chosen = chooseYielding(&strangers->second, now);
        } else if (m_taken < m_most) {
            ++m_taken;
            ++m_strangers[address].count;
            return true;
        } else {
            chosen = chooseYielding(nullptr, now);
        }
        if (!chosen) return false;
        // The place goes over as it is, so the count stays. A stranger that is being taken down is gone already.
        const auto place = m_places.find(chosen);
        yielding = place->second.alive.lock();
        unstrange(chosen, place->second);
        m_places.erase(place);
        m_yielded.insert(chosen);
        ++m_strangers[address].count;
    }
    // Outside the lock, since the last hold on the peer may go with it, and its destructor comes back here.
    if (yielding) yielding->yield();
    return true;
}

const Peer* SocketPlaces::chooseYielding(const Strangers* ofAddress, Clock::time_point now) const {
    // What makes one the likelier to yield: being closed, then the crowd of its address, then its time as a stranger.
    const auto rank = [&](const Place& place) {
        return std::make_tuple(place.standing == Standing::Leaving, m_strangers.at(place.address).count,
                               now - place.since);
    };
    const Peer* chosen = nullptr;
    const Place* chosenPlace = nullptr;
    const auto consider = [&](const Peer* peer, const Place& place) {
        if (place.standing == Standing::Known) return;
        if (place.standing != Standing::Leaving && !place.wasKnown && now - place.opened < m_grace) return;
        if (!chosenPlace || rank(place) > rank(*chosenPlace)) {
            chosen = peer;
            chosenPlace = &place;
        }
    };
    if (ofAddress) {
        for (const Peer* peer : ofAddress->held) consider(peer, m_places.at(peer));
    } else {
        // Only strangers may yield, and each is held by its address: a server full of players looks at none of them.
        for (const auto& [address, strangers] : m_strangers) {
            for (const Peer* peer : strangers.held) consider(peer, m_places.at(peer));
        }
    }
    return chosen;
}

void SocketPlaces::hold(const std::shared_ptr<Peer>& peer, const std::string& address) {
    const std::lock_guard lock(m_mutex);
    const Clock::time_point now = Clock::now();
    m_places.insert_or_assign(peer.get(), Place{.alive = peer, .address = address, .opened = now, .since = now});
    m_strangers[address].held.push_back(peer.get());
}

void SocketPlaces::know(const Peer& peer, Standing standing) {
    const std::lock_guard lock(m_mutex);
    // One whose place has gone is no stranger that could give it up again.
    const auto found = m_places.find(&peer);
    if (found == m_places.end()) return;
    Place& place = found->second;
    if (place.standing == Standing::Known && standing != Standing::Known) {
        Strangers& strangers = m_strangers[place.address];
        ++strangers.count;
        strangers.held.push_back(&peer);
        place.since = Clock::now();
    }
    if (place.standing != Standing::Known && standing == Standing::Known) unstrange(&peer, place);
    place.standing = standing;
    place.wasKnown = place.wasKnown || standing == Standing::Known;
}

void SocketPlaces::release(const Peer& peer) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_places.find(&peer);
    if (found == m_places.end()) {
        m_yielded.erase(&peer);
        return;
    }
    unstrange(&peer, found->second);
    m_places.erase(found);
    --m_taken;
}

void SocketPlaces::unstrange(const Peer* peer, const Place& place) {
    if (place.standing == Standing::Known) return;
    const auto strangers = m_strangers.find(place.address);
    std::erase(strangers->second.held, peer);
    if (--strangers->second.count == 0) m_strangers.erase(strangers);
}

}  // namespace server
