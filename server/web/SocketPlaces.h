#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace server {

class Peer;

/// The places for sockets, of which only a few are open at a time. A socket whose route does not know whose it is (a
/// stranger) gives its place up to a new one when all are taken, the one that has been a stranger longest first, and
/// is hung up on; so a crowd that opens sockets and never says whose they are keeps out nobody who does.
class SocketPlaces {
public:
    static constexpr int kMost = 32;

    /// Counts a place as taken, a stranger's if need be; false when every place is held by a socket that is known.
    bool take();
    /// The peer holds the place that was taken for it. It is a stranger until its route knows it.
    void hold(const std::shared_ptr<Peer>& peer);
    /// A stranger keeps its turn in the line of strangers, or joins its end; a socket that is known leaves it.
    void know(const std::shared_ptr<Peer>& peer, bool known);
    /// From the peer's destructor: its place is free, unless it has given it up.
    void release(const Peer& peer);

private:
    struct Stranger {
        const Peer* peer;
        std::weak_ptr<Peer> alive;
    };

    /// With the mutex held.
    void forget(const Peer& peer);

    std::mutex m_mutex;
    int m_taken = 0;
    std::list<Stranger> m_strangers;
    /// Those whose places have gone to others, until they are gone too.
    std::unordered_set<const Peer*> m_yielded;
};

}  // namespace server
