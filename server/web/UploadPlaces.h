#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>

namespace server {

/// The places for bodies larger than `kLargestBody`, of which only a few are read at a time, each of which may take a
/// route's whole limit of memory; and the bodies that wait for one in turn. Its count and its queue live on a strand
/// of their own, so that nothing waits on a network thread.
class UploadPlaces {
public:
    static constexpr int kMost = 4;
    /// Bodies that may wait for a place, and for how long; what waits has read nothing of its body yet.
    static constexpr std::size_t kMostWaiting = 32;
    static constexpr auto kPatience = std::chrono::seconds(2);

    /// Holds one place while it lives.
    class Place {
    public:
        explicit Place(UploadPlaces& places) : m_places(places), m_strand(places.m_strand) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

    private:
        UploadPlaces& m_places;
        // A copy of the strand, which may be posted to while the server is taken down: what is posted then never runs.
        const boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    };

    /// Whoever asks for a place hears on the strand how it went, and carries on on a strand of its own.
    class Seeker {
    public:
        virtual void givePlace(std::unique_ptr<Place> place) = 0;
        /// When too many wait already, or its wait is over before a place came.
        virtual void refuseWaiting() = 0;

    protected:
        ~Seeker() = default;
    };

    explicit UploadPlaces(boost::asio::io_context& network) : m_strand(boost::asio::make_strand(network)) {}

    /// A place at once if one is free, or else a turn in the queue while it has room.
    void ask(std::shared_ptr<Seeker> seeker);
    /// Refuses the seeker, unless a place is already on its way to it.
    void withdraw(std::shared_ptr<Seeker> seeker);

private:
    /// On the strand: gives a place that is left to the body that has waited longest for one.
    void handOn();

    const boost::asio::strand<boost::asio::io_context::executor_type> m_strand;
    int m_taken = 0;
    std::deque<std::weak_ptr<Seeker>> m_waiting;
};

}  // namespace server
