// Clips: decoded whole, played in small pieces.

#include "audio/OpenSLESWrapper.h"

#include "audio/AudioMath.h"
#include "platform/core/Log.h"
#include "platform/sound/Mixer.h"

#include <sys/mman.h>

#include <memory>
#include <utility>

namespace orbit {
namespace {

constexpr std::size_t kDecodeBytes = 65536;
constexpr double kAlmostLoaded = 0.999;
// A file may claim any length, so no more than this is reserved on its word (25 minutes of stereo).
constexpr std::size_t kMostReservedBytes = std::size_t{256} << 20;

// The gain takes the detour through whole millibels, so 0.5 arrives as about 0.50003, and 0 as -96
// dB rather than as complete silence.
void applyVolume(QueuePlayer& player, float gain) { player.setGain(millibelsToGain(gainToMillibels(gain))); }

/// Faulting a song's memory in by small pages costs a fifth as much again as decoding it. This is only advice.
void preferHugePages(void* start, std::size_t bytes) {
    constexpr std::size_t kHugePage = 2 << 20;
    // std::align moves the start up to a 2 MiB boundary and shrinks the byte count to match, or
    // returns null when no whole huge page is left. With 3.5 MiB left after that, 2 MiB are
    // advised.
    if (std::align(kHugePage, kHugePage, start, bytes)) ::madvise(start, bytes - bytes % kHugePage, MADV_HUGEPAGE);
}

}  // namespace

bool OpenSLESWrapper::PreloadOggFile(const char* path, int* id) {
    m_loadingRate = 0;
    PRELOAD_INFO clip;
    if (const auto decoder = OggDecoder::openFile(path)) {
        clip.format = decoder->format();
        clip.samples = decodeAll(*decoder);
    }
    // A file that did not open and one that held no samples both leave the clip empty, so one test
    // covers them.
    if (!clip.loaded()) {
        logLine("cannot decode the sound %s", path);
        *id = kNone;
        return false;
    }
    const int slot = storeClip(std::move(clip));
    if (slot == kNone) {
        logLine("로드가능한 한계를 넘었습니다. 사운드 파일을 로드하지 못했습니다.");
        return false;
    }
    *id = slot;
    // Publish the end only now: the main thread uses the id as soon as it reads a rate of 1.
    m_loadingRate = 1;
    return true;
}

std::vector<std::byte> OpenSLESWrapper::decodeAll(OggDecoder& decoder) {
    const std::size_t frameBytes = decoder.format().frameBytes();
    const double totalSeconds = decoder.totalSeconds();
    std::vector<std::byte> samples;
    // With 4-byte frames the limit is 67108864 frames. A longer file still loads, as the vector
    // grows during the inserts.
    samples.reserve(std::min<std::size_t>(decoder.totalFrames(), kMostReservedBytes / frameBytes) * frameBytes);
    // Has to come before the first samples are written, because writing is what faults the pages
    // in.
    preferHugePages(samples.data(), samples.capacity());

    std::vector<std::byte> work(kDecodeBytes);
    while (const std::size_t bytes = decoder.read(work)) {
        samples.insert(samples.end(), work.data(), work.data() + bytes);
        const double share = decoder.secondsRead() / totalSeconds;
        // The rate never falls during a load and stops at 0.999, since 1 is reserved for a clip
        // whose id has been written.
        if (share > m_loadingRate) m_loadingRate = std::min(share, kAlmostLoaded);
    }
    return samples;
}

int OpenSLESWrapper::storeClip(PRELOAD_INFO clip) {
    const auto held = Mixer::get().lock();
    // An empty clip marks a free slot. The lock spans the search and the move, so two loading
    // threads cannot take the same one.
    const auto slot = std::ranges::find(m_clips, false, &PRELOAD_INFO::loaded);
    if (slot == m_clips.end()) return kNone;
    *slot = std::move(clip);
    return static_cast<int>(slot - m_clips.begin());
}

void OpenSLESWrapper::Play(int id) {
    // Stopped players still occupy the table, so they are cleared out before a free place is
    // looked for.
    DestroyUnuseAudioPlayer();
    PRELOAD_INFO& clip = m_clips[id];
    auto held = Mixer::get().lock();
    // This is the whole rewind for a clip that already has a player: the queued piece plays out,
    // and the next comes from the start.
    clip.cursor = 0;
    if (!clip.loaded() || clip.playerIndex != kNone) return;
    held.unlock();

    const int index = findFreePlayer();
    if (index == kNone) return;
    traceLine("start initialize play");
    m_players[index] = std::make_unique<QueuePlayer>(clip.format, [this, id] { PlayCallback(id); });
    traceLine("create audio");

    held.lock();
    // enqueuePiece finds the player through this index, so it is set first. The lock keeps
    // PlayCallback out until the first piece is queued.
    clip.playerIndex = index;
    applyVolume(*m_players[index], clip.volume);
    m_players[index]->setState(QueuePlayer::State::Playing);
    enqueuePiece(clip);
    held.unlock();
    traceLine("enqueue");
}

void OpenSLESWrapper::PlayCallback(int id) {
    PRELOAD_INFO& clip = m_clips[id];
    // The cursor moves by whole pieces and may pass the end: 2500 bytes go out as 1024, 1024 and
    // 452, and leave it at 3072.
    if (clip.cursor >= clip.samples.size()) {
        if (!clip.loop) return Stop(id);
        clip.cursor = 0;
        m_looped = true;
    }
    enqueuePiece(clip);
}

void OpenSLESWrapper::enqueuePiece(PRELOAD_INFO& clip) {
    // The cursor must be inside the samples, or the subtraction would wrap. Play and PlayCallback
    // both see to that before they call.
    const std::size_t bytes = std::min(kPieceBytes, clip.samples.size() - clip.cursor);
    playerAt(clip.playerIndex)->enqueue(&clip.samples[clip.cursor], bytes);
    clip.cursor += kPieceBytes;
}

void OpenSLESWrapper::Stop(int id) {
    const auto held = Mixer::get().lock();
    PRELOAD_INFO& clip = m_clips[id];
    if (clip.playerIndex == kNone) return;
    // setState finds the player through playerIndex, so the index is cleared afterwards. The
    // player itself stays in the table for DestroyUnuseAudioPlayer, because this may be running in
    // its own callback. The nested calls need a lock that its holder can take again.
    setState(id, QueuePlayer::State::Stopped);
    clip.cursor = 0;
    clip.playerIndex = kNone;
}

void OpenSLESWrapper::setState(int id, QueuePlayer::State state) {
    const auto held = Mixer::get().lock();
    if (QueuePlayer* player = playerAt(m_clips[id].playerIndex)) player->setState(state);
}

void OpenSLESWrapper::SetLoop(int id, bool loop) {
    const auto held = Mixer::get().lock();
    m_clips[id].loop = loop;
}

void OpenSLESWrapper::SetVolume(int id, float gain) {
    const auto held = Mixer::get().lock();
    // Kept even without a player, since Play applies it to the next one.
    m_clips[id].volume = gain;
    if (QueuePlayer* player = playerAt(m_clips[id].playerIndex)) applyVolume(*player, gain);
}

float OpenSLESWrapper::GetOffset(int id) const {
    const auto held = Mixer::get().lock();
    const PRELOAD_INFO& clip = m_clips[id];
    if (!clip.loaded()) return 0;
    // With 4-byte frames at 44100 Hz, one piece of 1024 bytes is 256 frames, or about 0.006
    // seconds.
    const std::size_t frames = clip.cursor / clip.format.frameBytes();
    return static_cast<float>(frames) / static_cast<float>(clip.format.rate);
}

void OpenSLESWrapper::SetOffset(int id, float seconds) {
    const auto held = Mixer::get().lock();
    PRELOAD_INFO& clip = m_clips[id];
    if (!clip.loaded()) return;
    const std::size_t size = clip.samples.size();
    // Negative values and NaN both become 0.
    const float frames = seconds > 0 ? seconds * static_cast<float>(clip.format.rate) : 0;
    // Limited before the cast, because converting a float too large for the integer is undefined.
    // The byte count is a loose limit for frames; the next line applies the exact one. One second
    // at 44100 Hz with 4-byte frames gives 176400.
    const auto wholeFrames = static_cast<std::size_t>(std::min(frames, static_cast<float>(size)));
    clip.cursor = std::min(wholeFrames * clip.format.frameBytes(), size);
}

int OpenSLESWrapper::GetState(int id) const {
    auto held = Mixer::get().lock();
    const int index = m_clips[id].playerIndex;
    if (index == kNone) return kNone;
    const auto count = static_cast<int>(playerAt(index)->queued());
    // The log call is kept out of the lock, which the mixing thread needs too.
    held.unlock();
    traceLine("index : %d, count : %d", index, count);
    return count;
}

void OpenSLESWrapper::DeleteSource(int id) {
    // Declared before the lock, so that the samples are freed after it.
    PRELOAD_INFO deleted;
    const auto held = Mixer::get().lock();
    // The samples may go only when no player reads them. The swap then leaves a default entry,
    // which storeClip sees as free.
    Stop(id);
    std::swap(deleted, m_clips[id]);
}

void OpenSLESWrapper::DeleteAllSource() {
    for (int id = 0; id < kClipCount; ++id) DeleteSource(id);
}

}  // namespace orbit
