#include "server/web/SocketPlaces.h"

#include <algorithm>

#include "server/web/Peer.h"

namespace server {

bool SocketPlaces::take() {
    std::shared_ptr<Peer> yielding;
    {
        const std::lock_guard lock(m_mutex);
        if (m_taken < kMost) {
            ++m_taken;
            return true;
        }
        if (m_strangers.empty()) return false;
        // The place goes over as it is, so the count stays. A stranger that is being taken down is gone already.
        const Stranger oldest = m_strangers.front();
        m_strangers.pop_front();
        m_yielded.insert(oldest.peer);
        yielding = oldest.alive.lock();
    }
    // Outside the lock, since the last hold on the peer may go with it, and its destructor comes back here.
    if (yielding) yielding->yield();
    return true;
}

void SocketPlaces::hold(const std::shared_ptr<Peer>& peer) {
    const std::lock_guard lock(m_mutex);
    m_strangers.push_back({peer.get(), peer});
}

void SocketPlaces::know(const std::shared_ptr<Peer>& peer, bool known) {
    const std::lock_guard lock(m_mutex);
    // One whose place has gone is no stranger that could give it up again.
    if (m_yielded.contains(peer.get())) return;
    const bool waiting = std::ranges::any_of(m_strangers, [&](const Stranger& one) { return one.peer == peer.get(); });
    if (known) forget(*peer);
    if (!known && !waiting) m_strangers.push_back({peer.get(), peer});
}

void SocketPlaces::release(const Peer& peer) {
    const std::lock_guard lock(m_mutex);
    forget(peer);
    if (m_yielded.erase(&peer) == 0) --m_taken;
}

void SocketPlaces::forget(const Peer& peer) {
    std::erase_if(m_strangers, [&](const Stranger& one) { return one.peer == &peer; });
}

}  // namespace server
