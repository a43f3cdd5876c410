// The device and its table of players.

#include "audio/OpenSLESWrapper.h"

#include "platform/core/Log.h"

namespace orbit {
namespace {

constexpr PcmFormat kSilenceFormat{.rate = 48000, .channels = 2};
constexpr std::array<signed char, 256> kZeros{};
constexpr std::size_t kSilencePieceBytes = 128;

}  // namespace

OpenSLESWrapper* OpenSLESWrapper::GetWrapper() {
    // Never deleted, so it remains valid for callbacks that still run while the program exits.
    static auto* const wrapper = new OpenSLESWrapper;
    return wrapper;
}

void OpenSLESWrapper::CreateDevice() {
    // Clips and streams are stopped first, because DestroyUnuseAudioPlayer removes only stopped
    // players. After that the whole table is free.
    DeleteAllSource();
    for (int slot = 0; slot < kStreamCount; ++slot) m_streaming.Stop(slot);
    DestroyUnuseAudioPlayer();
    GameMusicInit();
    LoadZeroData();
}

void OpenSLESWrapper::CloseDevice() {
    // The assignment below replaces the samples before the player, so the player must have stopped
    // reading them.
    if (m_silence.player) m_silence.player->setState(QueuePlayer::State::Stopped);
    m_silence = {};
}

void OpenSLESWrapper::LoadZeroData() {
    CloseDevice();
    m_silence.samples.SetMaxSize(kZeros.size());
    m_silence.samples.Write(kZeros.data(), kZeros.size());
    m_silence.player = std::make_unique<QueuePlayer>(kSilenceFormat, [this] { bqPlayerZeroCallback(); });
    m_silence.player->setState(QueuePlayer::State::Playing);
    // The first piece is queued by hand; from then on the player's callback queues the next.
    bqPlayerZeroCallback();
}

void OpenSLESWrapper::bqPlayerZeroCallback() {
    // Each piece is the same run of zeros, so no cursor is needed.
    m_silence.player->enqueue(m_silence.samples.data(), kSilencePieceBytes);
}

int OpenSLESWrapper::findFreePlayer() const {
    // The place is not reserved: the caller has to fill it before the next search. A stopped
    // player still counts as taken.
    for (int index = 0; index < kPlayerCount; ++index) {
        if (m_players[index]) continue;
        traceLine("audio player id : %d", index);
        return index;
    }
    logLine("오디오 플레이어 오브젝트 생성 한계입니다.");
    return kNone;
}

void OpenSLESWrapper::DestroyUnuseAudioPlayer() {
    // Reading and clearing in one step loses no loop that the mixing thread notes meanwhile.
    if (m_looped.exchange(false)) traceLine("loop");
    for (int index = 0; index < kPlayerCount; ++index) {
        // Paused players are kept, since they can be resumed.
        if (!m_players[index] || m_players[index]->state() != QueuePlayer::State::Stopped) continue;
        m_players[index].reset();
        traceLine("destroy audio player : %d", index);
    }
    m_streaming.releaseEnded();
}

void OpenSLESWrapper::setAllStates(QueuePlayer::State state) {
    // Reaches each clip that has a player, so ResumeAll also restarts one that was paused on its
    // own.
    for (int id = 0; id < kClipCount; ++id) setState(id, state);
    for (int slot = 0; slot < kStreamCount; ++slot) m_streaming.setState(slot, state);
}

}  // namespace orbit
