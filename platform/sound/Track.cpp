#include "platform/sound/Track.h"

#include "platform/sound/Mixer.h"

#include <algorithm>

namespace orbit {

std::unique_ptr<Track> Track::open(std::string bytes, bool loop) {
    std::unique_ptr<Track> track(new Track(std::move(bytes), loop));
    track->m_decoder = OggDecoder::openMemory(track->m_bytes);
    if (!track->m_decoder) return nullptr;
    track->m_duration = static_cast<float>(track->m_decoder->totalSeconds());
    track->m_player = std::make_unique<QueuePlayer>(track->m_decoder->format(), [self = track.get()] { self->feed(); });
    track->setPaused(true);
    track->feed();
    return track;
}

void Track::setPaused(bool paused) {
    m_player->setState(paused ? QueuePlayer::State::Paused : QueuePlayer::State::Playing);
}

float Track::time() const {
    const auto held = Mixer::get().lock();
    return static_cast<float>(m_pieceStart);
}

void Track::setTime(float seconds) {
    // With an empty queue no callback can come, so the seek needs no lock.
    m_player->clear();
    const double frame = seconds > 0 ? double{std::min(seconds, m_duration)} * m_decoder->format().rate : 0;
    m_decoder->seek(static_cast<std::int64_t>(frame));
    feed();
}

void Track::feed() {
    m_pieceStart = m_decoder->secondsRead();
    std::size_t bytes = m_decoder->read(m_piece);
    if (bytes == 0 && m_loop) {
        m_decoder->seek(0);
        m_pieceStart = 0;
        bytes = m_decoder->read(m_piece);
    }
    m_player->enqueue(m_piece.data(), bytes);
}

}  // namespace orbit
