// Streams: kept compressed, and decoded a little ahead of the mixer as they play.

#include "audio/OpenSLESWrapper.h"

#include "audio/AudioMath.h"
#include "platform/core/Log.h"
#include "platform/sound/Mixer.h"

namespace orbit {

void OpenSLESWrapper::Streaming::Play(const char* data, long length, bool loop, int* slot) {
    m_owner.DestroyUnuseAudioPlayer();
    const int playerIndex = m_owner.findFreePlayer();
    const int freeSlot = findFreeSlot();
    // Both places are checked before anything is built, so a full table costs no copy or decoding.
    if (playerIndex == kNone || freeSlot == kNone) return;

    auto context = std::make_unique<STREAM_CBCTX>();
    const auto size = static_cast<unsigned>(std::max(length, 0L));
    // The decoder reads this copy for as long as the stream lives, so the caller's data is not
    // needed after the call. The context is on the heap, and moving its pointer into the slot
    // leaves the decoder's references intact.
    context->file.SetMaxSize(size);
    context->file.Write(data, size);
    auto decoder = OggDecoder::openMemory({context->file.data(), size});
    if (!decoder) return logLine("cannot decode the stream");
    context->decoder = StreamDecoder::open(std::move(decoder), loop);
    if (!context->decoder) return logLine("the stream is empty");

    // Its first piece comes with the first mixing pass, and every next one as the last is used up.
    auto& player = m_owner.m_players[playerIndex];
    player = std::make_unique<QueuePlayer>(
        context->decoder->format(), [this, freeSlot] { CallbackStreaming(freeSlot); },
        QueuePlayer::Refill::AlsoWhenEmpty);
    // CallbackStreaming reaches the decoder and the player through the slot, so it is filled
    // before the player starts.
    m_slots[freeSlot] = {std::move(context), playerIndex};
    player->setState(QueuePlayer::State::Playing);
    *slot = freeSlot;
}

void OpenSLESWrapper::Streaming::CallbackStreaming(int slot) {
    StreamDecoder& decoder = *m_slots[slot].context->decoder;
    const auto piece = decoder.next();
    if (decoder.ended()) return setState(slot, QueuePlayer::State::Stopped);
    // An empty piece without the end means that the decoder has fallen behind. Nothing is queued,
    // and the AlsoWhenEmpty player asks again later.
    if (!piece.empty()) playerOf(slot)->enqueue(piece.data(), piece.size());
}

void OpenSLESWrapper::Streaming::Stop(int slot) {
    setState(slot, QueuePlayer::State::Stopped);
    // Stopping has cut the slot's link to its player, by which releaseEnded knows that the context
    // can go. The player stays until the next DestroyUnuseAudioPlayer.
    releaseEnded();
}

float OpenSLESWrapper::Streaming::GetVolume(int slot) const {
    const QueuePlayer* player = playerOf(slot);
    // This is the gain after rounding to millibels, so it can differ slightly from the one given
    // to SetVolume.
    return player ? player->gain() : 0;
}

void OpenSLESWrapper::Streaming::SetVolume(int slot, float gain) {
    if (QueuePlayer* player = playerOf(slot)) player->setGain(millibelsToGain(gainToMillibels(gain)));
}

int OpenSLESWrapper::Streaming::findFreeSlot() const {
    for (int slot = 0; slot < kStreamCount; ++slot)
        if (!playerOf(slot)) return slot;
    return kNone;
}

QueuePlayer* OpenSLESWrapper::Streaming::playerOf(int slot) const {
    const auto held = Mixer::get().lock();
    // The range test also covers kNone. The pointer outlasts the lock on the main thread, which
    // alone destroys players.
    return slot >= 0 && slot < kStreamCount ? m_owner.playerAt(m_slots[slot].playerIndex) : nullptr;
}

void OpenSLESWrapper::Streaming::setState(int slot, QueuePlayer::State state) {
    const auto held = Mixer::get().lock();
    QueuePlayer* player = playerOf(slot);
    if (!player) return;
    player->setState(state);
    // From here on the slot counts as unused and later calls on it are ignored. The context is
    // left alone, as this may be running inside its decoder's callback.
    if (state == QueuePlayer::State::Stopped) m_slots[slot].playerIndex = kNone;
}

void OpenSLESWrapper::Streaming::releaseEnded() {
    for (int slot = 0; slot < kStreamCount; ++slot)
        if (m_slots[slot].context && !playerOf(slot)) m_slots[slot].context.reset();
}

}  // namespace orbit
