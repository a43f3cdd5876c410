/*
 * Joins a StreamDecoder to a QueuePlayer: whenever the player runs out, feed() enqueues the next
 * decoded piece without copying it.
 */
#include "platform/sound/Track.h"

#include "platform/sound/Mixer.h"

namespace orbit {

std::unique_ptr<Track> Track::open(std::string bytes, bool loop) {
    std::unique_ptr<Track> track(new Track(std::move(bytes)));
    // Opened from the member, since the decoder keeps a view of these bytes.
    track->m_stream = StreamDecoder::open(OggDecoder::openMemory(track->m_bytes), loop);
    if (!track->m_stream) return nullptr;
    track->m_player = std::make_unique<QueuePlayer>(
        track->m_stream->format(), [self = track.get()] { self->feed(); }, QueuePlayer::Refill::AlsoWhenEmpty);
    track->setPaused(true);
    return track;
}

void Track::setPaused(bool paused) {
    m_player->setState(paused ? QueuePlayer::State::Paused : QueuePlayer::State::Playing);
}

float Track::time() const {
    const auto held = Mixer::get().lock();
    return static_cast<float>(m_stream->time());
}

void Track::setTime(float seconds) {
    const auto held = Mixer::get().lock();
    // The queue points into the ring's pieces, so it is emptied before seek() gives them back. One
    // lock spans both steps, or a pass in between could enqueue a piece again.
    m_player->clear();
    m_stream->seek(seconds);
}

void Track::feed() {
    const auto piece = m_stream->next();
    // With nothing ready the queue stays empty, and the player asks again at its next pass.
    if (!piece.empty()) m_player->enqueue(piece.data(), piece.size());
}

}  // namespace orbit
