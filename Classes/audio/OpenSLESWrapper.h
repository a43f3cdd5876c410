#pragma once

#include "audio/ProgressHandler.h"
#include "audio/TArray.h"
#include "platform/sound/OggDecoder.h"
#include "platform/sound/QueuePlayer.h"
#include "platform/sound/StreamDecoder.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace orbit {

/// The back end of PlatformAudio: fully decoded clips and compressed streams on one table of buffer-queue players.
///
/// The mixer's lock guards the clip and stream tables, and the callbacks run under it; so once a player is stopped,
/// nothing reads its samples any more. Players are made and destroyed on the main thread only. Ids are not checked.
class OpenSLESWrapper {
public:
    static constexpr int kClipCount = 64;
    static constexpr int kPlayerCount = 32;
    static constexpr int kStreamCount = 16;
    static constexpr int kNone = -1;

    /// Files that stay compressed and are decoded as they play, a little ahead of the mixer on a thread of their
    /// own. A slot that is not in use is ignored.
    class Streaming {
    public:
        explicit Streaming(OpenSLESWrapper& owner) : m_owner(owner) {}

        /// Copies the file. `*slot` is written only when the stream starts.
        void Play(const char* data, long length, bool loop, int* slot);
        void Stop(int slot);
        void Pause(int slot) { setState(slot, QueuePlayer::State::Paused); }
        void Resume(int slot) { setState(slot, QueuePlayer::State::Playing); }
        /// 0 for a slot that is not in use.
        float GetVolume(int slot) const;
        void SetVolume(int slot, float gain);

    private:
        friend class OpenSLESWrapper;

        struct STREAM_CBCTX {
            TArray<char> file;
            /// Reads the file above, and so is destroyed before it.
            std::unique_ptr<StreamDecoder> decoder;
        };

        struct STREAMING_INFO {
            /// Outlives a stream that ends by itself, since the mixing thread frees nothing.
            std::unique_ptr<STREAM_CBCTX> context;
            int playerIndex = kNone;
        };

        void CallbackStreaming(int slot);
        int findFreeSlot() const;
        QueuePlayer* playerOf(int slot) const;
        void setState(int slot, QueuePlayer::State state);
        void releaseEnded();

        OpenSLESWrapper& m_owner;
        std::array<STREAMING_INFO, kStreamCount> m_slots;
    };

    static OpenSLESWrapper* GetWrapper();

    void CreateDevice();
    void CloseDevice();

    /// Decodes the whole file into the lowest free slot; any thread. False when the file cannot be decoded (`*id`
    /// becomes -1) or the table is full (`*id` is left alone).
    bool PreloadOggFile(const char* path, int* id);
    void GameMusicInit() { m_loadingRate = 0; }
    /// Reaches 1 only when the clip can be played and its id has been written.
    double GetLoadingRate() const { return m_loadingRate; }
    void SetHandler(ProgressHandler handler) { m_handler = handler; }
    ProgressHandler handler() const { return m_handler; }

    /// A clip never plays over itself: a second Play rewinds it.
    void Play(int id);
    void Stop(int id);
    void Pause(int id) { setState(id, QueuePlayer::State::Paused); }
    void Resume(int id) { setState(id, QueuePlayer::State::Playing); }
    void PauseAll() { setAllStates(QueuePlayer::State::Paused); }
    void ResumeAll() { setAllStates(QueuePlayer::State::Playing); }
    void SetLoop(int id, bool loop);
    void SetVolume(int id, float gain);

    /// The end of the piece being played, in seconds: up to one piece ahead of what is heard.
    float GetOffset(int id) const;
    /// Takes effect after the piece already queued.
    void SetOffset(int id, float seconds);
    /// The number of queued buffers; -1 without a player.
    int GetState(int id) const;

    void DeleteSource(int id);
    void DeleteAllSource();
    void DestroyUnuseAudioPlayer();

    Streaming& streaming() { return m_streaming; }

private:
    static constexpr std::size_t kPieceBytes = 1024;

    struct PRELOAD_INFO {
        std::vector<std::byte> samples;
        PcmFormat format;
        std::size_t cursor = 0;
        float volume = 1;
        bool loop = false;
        int playerIndex = kNone;

        bool loaded() const { return !samples.empty(); }
    };

    /// Silence that plays from CreateDevice to CloseDevice, so that the output never idles.
    struct AUDIO_CLIP {
        TArray<signed char> samples;
        std::unique_ptr<QueuePlayer> player;
    };

    OpenSLESWrapper() = default;

    void LoadZeroData();
    void bqPlayerZeroCallback();
    std::vector<std::byte> decodeAll(OggDecoder& decoder);
    int storeClip(PRELOAD_INFO clip);
    void PlayCallback(int id);
    void enqueuePiece(PRELOAD_INFO& clip);
    int findFreePlayer() const;
    QueuePlayer* playerAt(int index) const { return index == kNone ? nullptr : m_players[index].get(); }
    void setState(int id, QueuePlayer::State state);
    void setAllStates(QueuePlayer::State state);

    std::array<PRELOAD_INFO, kClipCount> m_clips;
    std::array<std::unique_ptr<QueuePlayer>, kPlayerCount> m_players;
    std::atomic<double> m_loadingRate{0};
    Streaming m_streaming{*this};
    std::atomic<ProgressHandler> m_handler{nullptr};
    AUDIO_CLIP m_silence;
    /// The mixing thread does no I/O, so the main thread logs its loops later.
    std::atomic<bool> m_looped{false};
};

}  // namespace orbit
