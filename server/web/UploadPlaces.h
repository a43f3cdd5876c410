#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>

namespace server {

/// The places for bodies larger than `kLargestBody`, of which only a few are read at a time, each of which may take a
/// route's whole limit of memory; and the bodies that wait for one. Its count and its queue live on a strand of their
/// own, so that nothing waits on a network thread.
///
/// A place goes to the body that has waited longest, unless its address holds a few already while bodies of others
/// wait; one that has brought nothing more while it waits would only sit in it, and lets those that have go first. Of
/// the bodies of that address, it goes to the one of which most has come, which holds it the shortest. A
/// body that, at the pace at which it comes, cannot come whole within its span gives its place up to one that waits. So
/// a peer that sends a head and a byte, or trickles its body, holds a place only while nobody needs it, and keeps
/// others out of a few places at most however many bodies it sends.
class UploadPlaces {
public:
    static constexpr int kMost = 4;
    /// Places that the bodies of one address may hold at once while those of others wait; a game sends one upload at
    /// a time.
    static constexpr std::ptrdiff_t kMostOfOneAddress = 2;
    /// Bodies that may wait for a place, and for how long; what waits has read nothing of its body yet.
    static constexpr std::size_t kMostWaiting = 32;
    static constexpr auto kPatience = std::chrono::seconds(2);
    /// For a body to come whole once it has its place.
    static constexpr auto kSpan = std::chrono::seconds(3);

    class Place;

    /// Whoever asks for a place hears on the strand how it went, and carries on on a strand of its own.
    class Seeker {
    public:
        virtual void givePlace(std::unique_ptr<Place> place) = 0;
        /// When its wait is over before a place came, or when too many wait and its address has the most of them.
        virtual void refuseWaiting() = 0;
        /// Its body comes too slowly for the place that it holds, which another needs: it is to be let go.
        virtual void yieldPlace() = 0;
        /// How much more of its body has come while it waits than its head brought; asked on the strand.
        virtual std::size_t bytesWaiting() = 0;

    protected:
        ~Seeker() = default;
    };

    /// What a place's body has brought, counted by its reader and read by the strand.
    struct Meter {
        std::atomic<std::uint64_t> read = 0;
        /// Its body is whole; it holds the place only while it is heard.
        std::atomic<bool> whole = false;
    };

    /// Holds one place while it lives.
    class Place {
    public:
        Place(UploadPlaces& places, std::shared_ptr<Meter> meter);
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        void count(std::size_t bytes) { m_meter->read.fetch_add(bytes, std::memory_order_relaxed); }
        void bodyCame() { m_meter->whole = true; }

    private:
        UploadPlaces& m_places;
        // A copy of the strand, which may be posted to while the server is taken down: what is posted then never runs.
        const boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
        const std::shared_ptr<Meter> m_meter;
    };

    explicit UploadPlaces(boost::asio::io_context& network)
        : m_strand(boost::asio::make_strand(network)), m_watch(m_strand) {}

    /// A place at once if one is free to the peer's address, or else a turn in the queue. `left` is the most that is
    /// yet to come of the body.
    void ask(std::shared_ptr<Seeker> seeker, std::string address, std::uint64_t left);
    /// Refuses the seeker, unless a place is already on its way to it.
    void withdraw(std::shared_ptr<Seeker> seeker);

private:
    struct Waiting {
        std::weak_ptr<Seeker> seeker;
        std::string address;
        std::uint64_t left = 0;
    };

    struct Holding {
        std::weak_ptr<Seeker> holder;
        std::string address;
        std::uint64_t left = 0;
        std::shared_ptr<Meter> meter;
        /// What its meter read at each look, newest last: those of the last second, and the one before them.
        std::deque<std::pair<std::chrono::steady_clock::time_point, std::uint64_t>> looks{};
        std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
        bool yielding = false;
    };

    /// On the strand, for the ones below.
    void grant(const std::shared_ptr<Seeker>& seeker, const Waiting& waiting);
    /// Gives the places that are free to the bodies that have waited longest, of addresses that may hold another.
    void handOn();
    /// Makes room in a full queue for a newcomer of `address`: whether it may wait. Of the address with most waiting,
    /// the newcomer counted, the newest body that has brought nothing more while it waits is refused, or else the
    /// newest.
    bool makeRoom(Seeker& newcomer, const std::string& address);
    /// Looks at every place's body while any is held, and lets slow ones go while others wait.
    void watch();
    void judge();
    std::ptrdiff_t heldBy(const std::string& address) const;
    bool othersWait(const std::string& address) const;
    /// It has brought nothing more while it waits, or is being taken down.
    static bool isIdle(const Waiting& waiting);

    const boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    boost::asio::steady_timer m_watch;
    bool m_watching = false;
    std::list<Holding> m_held;
    std::deque<Waiting> m_waiting;
};

}  // namespace server
