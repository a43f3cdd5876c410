#include "server/web/UploadPlaces.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <vector>

namespace server {
namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(100);
/// What a body is judged over, once it has held its place for as long.
constexpr auto kJudgedSpan = std::chrono::seconds(1);

/// Only what is being taken down is gone while it waits, since its patience holds it.
std::size_t comeOf(const std::weak_ptr<UploadPlaces::Seeker>& waiting) {
    const auto seeker = waiting.lock();
    return seeker ? seeker->bytesCome() : 0;
}

}  // namespace

UploadPlaces::Place::Place(UploadPlaces& places, std::shared_ptr<Meter> meter)
    : m_places(places), m_strand(places.m_strand), m_meter(std::move(meter)) {}

UploadPlaces::Place::~Place() {
    boost::asio::post(m_strand, [&places = m_places, meter = m_meter] { places.handOn(meter.get()); });
}

void UploadPlaces::ask(std::shared_ptr<Seeker> seeker) {
    boost::asio::post(m_strand, [this, seeker = std::move(seeker)] {
        if (m_held.size() < kMost) return grant(seeker);
        if (m_waiting.size() >= kMostWaiting) {
            // The newcomer takes the turn of the waiting body of which least has come, if more of its own has.
            const auto least = std::ranges::min_element(m_waiting, {}, comeOf);
            if (comeOf(*least) >= seeker->bytesCome()) return seeker->refuseWaiting();
            if (const auto overtaken = least->lock()) overtaken->refuseWaiting();
            m_waiting.erase(least);
        }
        m_waiting.push_back(seeker);
        judge();
    });
}

void UploadPlaces::withdraw(std::shared_ptr<Seeker> seeker) {
    boost::asio::post(m_strand, [this, seeker = std::move(seeker)] {
        if (std::erase_if(m_waiting, [&](const auto& one) { return one.lock() == seeker; }) > 0) {
            seeker->refuseWaiting();
        }
    });
}

void UploadPlaces::grant(const std::shared_ptr<Seeker>& seeker) {
    auto meter = std::make_shared<Meter>();
    m_held.push_back({.holder = seeker, .meter = meter, .looks = {{std::chrono::steady_clock::now(), 0}}});
    seeker->givePlace(std::make_unique<Place>(*this, std::move(meter)));
    if (!std::exchange(m_watching, true)) watch();
}

std::deque<std::weak_ptr<UploadPlaces::Seeker>>::iterator UploadPlaces::furthest() {
    // Of those alike, the one that has waited longest.
    return std::ranges::max_element(m_waiting,
                                    [](const auto& one, const auto& other) { return comeOf(one) < comeOf(other); });
}

void UploadPlaces::handOn(const Meter* freed) {
    std::erase_if(m_held, [&](const Holding& one) { return one.meter.get() == freed; });
    while (!m_waiting.empty()) {
        const auto next = furthest();
        const std::shared_ptr<Seeker> seeker = next->lock();
        m_waiting.erase(next);
        if (seeker) return grant(seeker);
    }
}

void UploadPlaces::watch() {
    if (m_held.empty()) {
        m_watching = false;
        return;
    }
    for (Holding& holding : m_held) {
        const auto now = std::chrono::steady_clock::now();
        holding.looks.emplace_back(now, holding.meter->read.load(std::memory_order_relaxed));
        while (holding.looks.size() > 1 && holding.looks[1].first <= now - kJudgedSpan) holding.looks.pop_front();
    }
    judge();
    m_watch.expires_after(kLookInterval);
    m_watch.async_wait([this](boost::system::error_code stopped) {
        if (!stopped) watch();
    });
}

void UploadPlaces::judge() {
    std::erase_if(m_waiting, [](const auto& one) { return one.expired(); });
    auto needed = static_cast<std::ptrdiff_t>(m_waiting.size()) -
                  std::ranges::count_if(m_held, [](const Holding& one) { return one.yielding; });
    if (needed <= 0 || m_held.size() < kMost) return;

    std::vector<std::pair<std::uint64_t, Holding*>> slow;
    for (Holding& holding : m_held) {
        // Timed by the clock, not by the looks, which a busy machine may put off.
        const auto now = std::chrono::steady_clock::now();
        if (holding.yielding || holding.meter->whole || now - holding.since < kJudgedSpan || holding.looks.empty()) {
            continue;
        }
        const std::uint64_t lastSecond =
            holding.meter->read.load(std::memory_order_relaxed) - holding.looks.front().second;
        if (lastSecond < kSlowestPerSecond) slow.emplace_back(lastSecond, &holding);
    }
    std::ranges::sort(slow, {}, &std::pair<std::uint64_t, Holding*>::first);
    for (const auto& [lastSecond, holding] : slow) {
        if (needed-- <= 0) break;
        holding->yielding = true;
        if (const auto holder = holding->holder.lock()) holder->yieldPlace();
    }
}

}  // namespace server
