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

namespace server {

/// The places for bodies larger than `kLargestBody`, of which only a few are read at a time, each of which may take a
/// route's whole limit of memory; and the bodies that wait for one. Its count and its queue live on a strand of their
/// own, so that nothing waits on a network thread.
///
/// A place goes to the waiting body of which most has come, and a body that comes slower than any real upload does
/// gives its place up to one that waits: so a peer that sends a head and a byte, or trickles its body, holds a place
/// only while nobody needs it.
class UploadPlaces {
public:
    static constexpr int kMost = 4;
    /// Bodies that may wait for a place, and for how long; what waits has read nothing of its body yet.
    static constexpr std::size_t kMostWaiting = 32;
    static constexpr auto kPatience = std::chrono::seconds(2);
    /// A body that has held its place for a second, and of which less than this came in the last second, is slow.
    static constexpr std::uint64_t kSlowestPerSecond = 256 * 1024;

    class Place;

    /// Whoever asks for a place hears on the strand how it went, and carries on on a strand of its own.
    class Seeker {
    public:
        virtual void givePlace(std::unique_ptr<Place> place) = 0;
        /// When too many wait already, or its wait is over before a place came, or one whose body has come further
        /// takes its turn.
        virtual void refuseWaiting() = 0;
        /// Its body comes too slowly for the place that it holds, which another needs: it is to be let go.
        virtual void yieldPlace() = 0;
        /// How much of its body has come while it waits, unread; asked on the strand.
        virtual std::size_t bytesCome() = 0;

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

    /// A place at once if one is free, or else a turn in the queue while it has room.
    void ask(std::shared_ptr<Seeker> seeker);
    /// Refuses the seeker, unless a place is already on its way to it.
    void withdraw(std::shared_ptr<Seeker> seeker);

private:
    struct Holding {
        std::weak_ptr<Seeker> holder;
        std::shared_ptr<Meter> meter;
        /// What its meter read at each look, newest last: those of the last second, and the one before them.
        std::deque<std::pair<std::chrono::steady_clock::time_point, std::uint64_t>> looks{};
        std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
        bool yielding = false;
    };

    /// On the strand, for the ones below.
    void grant(const std::shared_ptr<Seeker>& seeker);
    /// Gives a place that is left to the waiting body of which most has come.
    void handOn(const Meter* freed);
    /// Looks at every place's body while any is held, and lets slow ones go while others wait.
    void watch();
    void judge();
    std::deque<std::weak_ptr<Seeker>>::iterator furthest();

    const boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    boost::asio::steady_timer m_watch;
    bool m_watching = false;
    std::list<Holding> m_held;
    std::deque<std::weak_ptr<Seeker>> m_waiting;
};

}  // namespace server
