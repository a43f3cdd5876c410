#include "server/web/UploadPlaces.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace server {
namespace {

constexpr auto kLookInterval = std::chrono::milliseconds(100);
/// What a body's pace is judged over, once it has held its place for as long: a real link may pause for a moment.
constexpr auto kJudgedSpan = std::chrono::seconds(1);
/// Before that, a body that brings something is judged by a pace that is not yet well known: it gives its place up
/// only if even thrice as fast it could not come whole in time.
constexpr auto kFirstJudged = std::chrono::milliseconds(300);
constexpr double kDoubt = 3;

}  // namespace

UploadPlaces::Place::Place(UploadPlaces& places, std::shared_ptr<Meter> meter)
    : m_places(places), m_strand(places.m_strand), m_meter(std::move(meter)) {}

UploadPlaces::Place::~Place() {
    boost::asio::post(m_strand, [&places = m_places, meter = m_meter] {
        std::erase_if(places.m_held, [&](const Holding& one) { return one.meter == meter; });
        places.handOn();
    });
}

void UploadPlaces::ask(std::shared_ptr<Seeker> seeker, std::string address, std::uint64_t left) {
    boost::asio::post(m_strand, [this, seeker = std::move(seeker), address = std::move(address), left]() mutable {
        std::erase_if(m_waiting, [](const Waiting& one) { return one.seeker.expired(); });
        if (m_waiting.size() >= kMostWaiting && !makeRoom(*seeker, address)) return seeker->refuseWaiting();
        m_waiting.push_back({.seeker = seeker, .address = std::move(address), .left = left});
        handOn();
        judge();
    });
}

void UploadPlaces::withdraw(std::shared_ptr<Seeker> seeker) {
    boost::asio::post(m_strand, [this, seeker = std::move(seeker)] {
        if (std::erase_if(m_waiting, [&](const Waiting& one) { return one.seeker.lock() == seeker; }) > 0) {
            seeker->refuseWaiting();
        }
    });
}

bool UploadPlaces::makeRoom(Seeker& newcomer, const std::string& address) {
    std::map<std::string, std::ptrdiff_t> waiting{{address, 1}};
    for (const Waiting& one : m_waiting) ++waiting[one.address];
    // Of two as long, the newcomer's: it is the newest.
    const auto greediest = std::ranges::max_element(waiting, [&](const auto& one, const auto& other) {
        return one.second < other.second || (one.second == other.second && other.first == address);
    });
    const bool itsOwn = greediest->first == address;
    auto refused = m_waiting.rend();
    for (auto one = m_waiting.rbegin(); one != m_waiting.rend(); ++one) {
        if (one->address != greediest->first) continue;
        if (refused == m_waiting.rend() && !itsOwn) refused = one;
        if (isIdle(*one)) {
            refused = one;
            break;
        }
    }
    if (itsOwn && (refused == m_waiting.rend() || newcomer.bytesWaiting() == 0)) return false;
    if (const auto overtaken = refused->seeker.lock()) overtaken->refuseWaiting();
    m_waiting.erase(std::next(refused).base());
    return true;
}

bool UploadPlaces::isIdle(const Waiting& waiting) {
    const auto seeker = waiting.seeker.lock();
    return !seeker || seeker->bytesWaiting() == 0;
}

bool UploadPlaces::othersWait(const std::string& address) const {
    return std::ranges::any_of(m_waiting, [&](const Waiting& one) { return one.address != address; });
}

std::ptrdiff_t UploadPlaces::heldBy(const std::string& address) const {
    return std::ranges::count_if(m_held, [&](const Holding& one) { return one.address == address; });
}

void UploadPlaces::handOn() {
    std::erase_if(m_waiting, [](const Waiting& one) { return one.seeker.expired(); });
    while (m_held.size() < kMost) {
        auto next = m_waiting.end(), idle = m_waiting.end();
        for (auto one = m_waiting.begin(); one != m_waiting.end(); ++one) {
            if (heldBy(one->address) >= kMostOfOneAddress && othersWait(one->address)) continue;
            if (!isIdle(*one)) {
                next = one;
                break;
            }
            if (idle == m_waiting.end()) idle = one;
        }
        if (next == m_waiting.end()) next = idle;
        if (next == m_waiting.end()) return;
        // Nothing else tells one address's bodies apart; the order among them matters to nobody else.
        std::size_t most = 0;
        for (auto one = next; one != m_waiting.end(); ++one) {
            const auto seeker = one->seeker.lock();
            const std::size_t come = seeker && one->address == next->address ? seeker->bytesWaiting() : 0;
            if (come > most) std::tie(most, next) = std::pair(come, one);
        }
        const Waiting waiting = std::move(*next);
        m_waiting.erase(next);
        // Only what is being taken down is gone while it waits, since its patience holds it.
        if (const auto seeker = waiting.seeker.lock()) grant(seeker, waiting);
    }
}

void UploadPlaces::grant(const std::shared_ptr<Seeker>& seeker, const Waiting& waiting) {
    auto meter = std::make_shared<Meter>();
    m_held.push_back({.holder = seeker,
                      .address = waiting.address,
                      .left = waiting.left,
                      .meter = meter,
                      .looks = {{std::chrono::steady_clock::now(), 0}}});
    seeker->givePlace(std::make_unique<Place>(*this, std::move(meter)));
    if (!std::exchange(m_watching, true)) watch();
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
    std::erase_if(m_waiting, [](const Waiting& one) { return one.seeker.expired(); });
    auto needed = static_cast<std::ptrdiff_t>(m_waiting.size()) -
                  std::ranges::count_if(m_held, [](const Holding& one) { return one.yielding; });
    if (needed <= 0) return;

    // Those that cannot come whole within their span, by their pace over the last second, the slowest first. Timed by
    // the clock, not by the looks, which a busy machine may put off.
    std::vector<std::pair<double, Holding*>> hopeless;
    const auto now = std::chrono::steady_clock::now();
    for (Holding& holding : m_held) {
        const auto held = now - holding.since;
        if (holding.yielding || holding.meter->whole || held < kFirstJudged) continue;
        const std::uint64_t read = holding.meter->read.load(std::memory_order_relaxed);
        const auto& [then, readThen] = holding.looks.front();
        const bool known = held >= kJudgedSpan;
        if (!known && read == readThen) continue;
        const double pace = static_cast<double>(read - readThen) / std::chrono::duration<double>(now - then).count();
        const double left = static_cast<double>(holding.left - std::min(holding.left, read));
        const double leftInSpan = std::chrono::duration<double>(holding.since + kSpan - now).count();
        if (left > (known ? 1 : kDoubt) * pace * leftInSpan) {
            hopeless.emplace_back(pace, &holding);
        }
    }
    std::ranges::sort(hopeless, {}, &std::pair<double, Holding*>::first);
    for (const auto& [pace, holding] : hopeless) {
        if (needed-- <= 0) break;
        holding->yielding = true;
        if (const auto holder = holding->holder.lock()) holder->yieldPlace();
    }
}

}  // namespace server
