/*
 * Fronts the OpenSL ES wrapper: it opens and closes the device, loads ogg clips, reports loading
 * progress and forwards calls on a clip by its id. A clip call goes through admit() first, so that
 * an id outside the clip table stops there. The device calls are paired through m_deviceOpen.
 * Loading an asset goes by way of a temporary file in the writable folder, which is gone again
 * once the wrapper has decoded it.
 */
#include "audio/PlatformAudio.h"

#include <cerrno>
#include <cstdio>
#include <optional>

#include "audio/OpenSLESWrapper.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace orbit {
namespace {

constexpr unsigned kProgressTotal = 10000;

OpenSLESWrapper& wrapper() { return *OpenSLESWrapper::GetWrapper(); }

/// Writes the operation's trace line and tells whether the id is one of the clip table's.
bool admit(const char* operation, int id) {
    traceLine("%s %d", operation, id);
    // Valid ids run from 0 to kClipCount - 1, so the -1 that a failed preload leaves behind is
    // turned away here.
    return id >= 0 && id < OpenSLESWrapper::kClipCount;
}

/// Writes a new file in the writable folder, under `name` or, where that is taken, a variant of it.
std::optional<std::string> writeCopy(std::string name, const std::string& bytes) {
    // The "x" mode refuses to open a file that exists, so nothing already in the folder is
    // overwritten. A taken "hit.ogg" leads to "hit.ogg~", then "hit.ogg~~"; an error other than
    // EEXIST ends the search.
    for (;; name += '~') {
        const std::string path = files::writablePath() + name;
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (!file && errno == EEXIST) continue;
        if (!file) return std::nullopt;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        // Closing comes first in the test, so the file is closed even after a short write. It also
        // flushes the buffer, and a full disk may show only then.
        if (std::fclose(file) == 0 && written) return path;
        files::remove(path);
        return std::nullopt;
    }
}

}  // namespace

PlatformAudio* PlatformAudio::GetPlatformAudio() {
    // The holder is allocated once and never deleted, so no static destructor takes the node down
    // at exit.
    static const auto* const platform_audio = new Ref<PlatformAudio>(new PlatformAudio);
    return *platform_audio;
}

void PlatformAudio::CreatePlatformAudio() {
    if (std::exchange(m_deviceOpen, true)) return;
    wrapper().CreateDevice();
    traceLine("%s", "오디오 생성");
}

void PlatformAudio::DestroyAudio() {
    if (!std::exchange(m_deviceOpen, false)) return;
    wrapper().CloseDevice();
    traceLine("%s", "오디오 제거");
}

bool PlatformAudio::PreloadSource(const std::string& path, int* id) {
    const std::string name = GetFileName(path.c_str(), std::ssize(path));
    std::optional<std::string> copy;
    // A file directly in the writable folder is decoded in place: no copy is made, and the removal
    // at the end leaves it alone.
    if (path != files::writablePath() + name) {
        const auto bytes = files::readAsset(path);
        if (!bytes) {
            // Without this, a caller polling the rate could take the 1 of an earlier preload for
            // the success of this one.
            GameMusicInit();
            *id = OpenSLESWrapper::kNone;
            return false;
        }
        copy = writeCopy(name, *bytes);
        traceLine("%s : %s %zu", path.c_str(), "파일 크기", bytes->size());
        if (copy) traceLine("%s : %s", path.c_str(), "파일 쓰기 완료");
    }

    // A full or read-only disk is no reason for silence: without a copy, the file is decoded where it lies.
    const bool loaded = wrapper().PreloadOggFile(copy ? copy->c_str() : files::find(path).c_str(), id);
    if (loaded) traceLine("%s : %s", path.c_str(), "로드 완료");
    if (copy && files::remove(*copy)) traceLine("%s : %s", path.c_str(), "파일 제거");
    return loaded;
}

void PlatformAudio::GameMusicInit() { wrapper().GameMusicInit(); }

double PlatformAudio::GetLoadingRate() {
    const double rate = wrapper().GetLoadingRate();
    if (const ProgressHandler handler = wrapper().handler()) {
        traceLine("%.2f", rate);
        // A rate of 0.5 reports 5000 of 10000. The cast cuts off the fraction, so `done` reaches
        // the total only at a rate of 1.
        handler(0, static_cast<unsigned>(rate * kProgressTotal), kProgressTotal);
    }
    return rate;
}

void PlatformAudio::SetHandler(ProgressHandler handler) { wrapper().SetHandler(handler); }

void PlatformAudio::PlaySource(int id) {
    if (admit("플레이", id)) wrapper().Play(id);
}

void PlatformAudio::StopSource(int id) {
    if (admit("정지", id)) wrapper().Stop(id);
}

void PlatformAudio::PauseSource(int id) {
    if (admit("일시정지", id)) wrapper().Pause(id);
}

void PlatformAudio::ResumeSource(int id) {
    if (admit("재시작", id)) wrapper().Resume(id);
}

void PlatformAudio::SetSourceOffset(int id, float seconds) {
    if (admit("오프셋 설정", id)) wrapper().SetOffset(id, seconds);
}

void PlatformAudio::SetSourceVolume(int id, float gain) {
    if (admit("볼륨 조정", id)) wrapper().SetVolume(id, gain);
}

void PlatformAudio::SetLoop(int id, bool loop) {
    if (admit("루프", id)) wrapper().SetLoop(id, loop);
}

void PlatformAudio::DeleteSource(int id) {
    if (admit("제거", id)) wrapper().DeleteSource(id);
}

void PlatformAudio::DeleteAllSource() {
    traceLine("모두 제거");
    wrapper().DeleteAllSource();
}

float PlatformAudio::GetSourceOffset(int id) { return admit("오프셋 얻기", id) ? wrapper().GetOffset(id) : 0; }

std::string PlatformAudio::GetFileName(const char* path, long length) {
    const std::string_view text = path;
    // A negative length counts as 0, and one beyond the end is cut to the text. "sound/hit.ogg"
    // with 13 gives "hit.ogg"; with 3 no slash is in reach, and the whole path comes back.
    const std::size_t slash = text.substr(0, static_cast<std::size_t>(std::max(length, 0L))).rfind('/');
    return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

}  // namespace orbit
