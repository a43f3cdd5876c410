#pragma once

#include "platform/sound/OggDecoder.h"
#include "platform/sound/QueuePlayer.h"

namespace orbit {

/// One sound of the MusicPlayer: a compressed file that is decoded, a small piece at a time, as the mixer asks.
class Track {
public:
    /// Null when `bytes` is not Ogg Vorbis. The track starts out paused, at its beginning.
    static std::unique_ptr<Track> open(std::string bytes, bool loop);

    void setPaused(bool paused);
    void setGain(float gain) { m_player->setGain(gain); }
    bool finished() const { return m_player->queued() == 0; }

    float duration() const { return m_duration; }
    float time() const;
    void setTime(float seconds);

private:
    static constexpr std::size_t kPieceBytes = 2048;

    Track(std::string bytes, bool loop) : m_bytes(std::move(bytes)), m_loop(loop) {}
    void feed();

    const std::string m_bytes;
    const bool m_loop;
    float m_duration = 0;
    std::unique_ptr<OggDecoder> m_decoder;
    std::array<std::byte, kPieceBytes> m_piece{};
    double m_pieceStart = 0;
    // Last, so that it goes first: the callback uses everything above.
    std::unique_ptr<QueuePlayer> m_player;
};

}  // namespace orbit
