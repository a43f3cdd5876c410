#pragma once

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/web/Http.h"

namespace server {

class Peer;

/// The places for sockets, as many as the machine holds. A socket whose route does not know whose it is (a stranger)
/// may have to give its place up to a new one, and is then hung up on; but never in its first seconds while it has not
/// been known, its grace, which is long enough for a handshake and a ticket on a slow link. One address holds a few
/// strangers at most. When all places are taken, the one that yields is, of the address that holds the most strangers,
/// the one that has been a stranger longest and is past its grace; one that is being closed goes before any.
class SocketPlaces {
public:
    /// What a socket's route has made of it.
    enum class Standing { Known, Stranger, Leaving };

    /// Strangers of one address. A player is a stranger only from his handshake to his ticket, and once he has done.
    static constexpr int kStrangersPerAddress = 8;
    /// What an open socket may hold, in the server and in the system, with room for what it has in flight: one that has
    /// had a message each way holds about 8 KB in the server and 3 KB in the system, measured over thousands.
    static constexpr std::size_t kSocketMemory = 24 * 1024;
    /// What the places may hold together.
    static constexpr std::size_t kMemoryBudget = std::size_t{256} * 1024 * 1024;
    /// Descriptors kept for everything but the sockets: the requests that are read, wait or are answered, the database
    /// and its journal, the files that downloads send.
    static constexpr int kOtherDescriptors = 1024;

    /// As many places as the open-file limit leaves beside the rest, and the memory budget allows.
    static int forThisMachine();
    /// Of the open-file limit, what is kept for all but the sockets: half, when the limit is small, as a desktop's is.
    static long long keptForOthers(long long openFiles) {
        return std::min<long long>(kOtherDescriptors, openFiles / 2);
    }
    /// The open-file limit, as it stands.
    static long long openFiles();

    SocketPlaces(int most, std::chrono::milliseconds grace) : m_most(most), m_grace(grace) {}

    int most() const { return m_most; }
    /// Counts a place as taken for a stranger of the address, one that may be had by another's yielding if need be;
    /// false when none may be had.
    bool take(const std::string& address);
    /// The peer holds the place that was taken for it. It is a stranger until its route knows it.
    void hold(const std::shared_ptr<Peer>& peer, const std::string& address);
    /// A stranger keeps the time since it became one.
    void know(const Peer& peer, Standing standing);
    /// From the peer's destructor: its place is free, unless it has given it up.
    void release(const Peer& peer);

private:
    struct Place {
        std::weak_ptr<Peer> alive;
        std::string address;
        Clock::time_point opened;
        Standing standing = Standing::Stranger;
        /// When it last became a stranger.
        Clock::time_point since;
        /// Whether it has been known: it is a newcomer no more, and has no grace.
        bool wasKnown = false;
    };

    struct Strangers {
        /// Those whose places are taken and not held yet among them.
        int count = 0;
        std::vector<const Peer*> held;
    };

    /// With the mutex held. The stranger that yields to a newcomer, of the address or of any when there is none; null
    /// when none may.
    const Peer* chooseYielding(const Strangers* ofAddress, Clock::time_point now) const;
    /// With the mutex held: counts the place as no stranger's any more.
    void unstrange(const Peer* peer, const Place& place);

    const int m_most;
    const std::chrono::milliseconds m_grace;
    std::mutex m_mutex;
    int m_taken = 0;
    std::unordered_map<const Peer*, Place> m_places;
    std::unordered_map<std::string, Strangers> m_strangers;
    /// Those whose places have gone to others, until they are gone too.
    std::unordered_set<const Peer*> m_yielded;
};

}  // namespace server
