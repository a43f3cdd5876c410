#include "server/web/UploadPlaces.h"

#include <boost/asio/post.hpp>

#include <algorithm>

namespace server {

UploadPlaces::Place::~Place() {
    boost::asio::post(m_strand, [&places = m_places] { places.handOn(); });
}

void UploadPlaces::ask(std::shared_ptr<Seeker> seeker) {
    boost::asio::post(m_strand, [this, seeker = std::move(seeker)] {
        if (m_taken < kMost) {
            ++m_taken;
            return seeker->givePlace(std::make_unique<Place>(*this));
        }
        if (m_waiting.size() >= kMostWaiting) return seeker->refuseWaiting();
        m_waiting.push_back(seeker);
    });
}

void UploadPlaces::withdraw(std::shared_ptr<Seeker> seeker) {
    boost::asio::post(m_strand, [this, seeker = std::move(seeker)] {
        if (std::erase_if(m_waiting, [&](const auto& one) { return one.lock() == seeker; }) > 0) {
            seeker->refuseWaiting();
        }
    });
}

void UploadPlaces::handOn() {
    while (!m_waiting.empty()) {
        const std::shared_ptr<Seeker> next = m_waiting.front().lock();
        m_waiting.pop_front();
        // Only what is being taken down is gone while it waits, since its patience holds it.
        if (next) return next->givePlace(std::make_unique<Place>(*this));
    }
    --m_taken;
}

}  // namespace server
