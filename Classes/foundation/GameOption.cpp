/*
 * Keeps the player's settings in memory and copies them to and from a JSON file in the writable
 * folder. Saving and loading walk the same table of unsigned settings, so a key and its field are
 * paired in one place. The two name lists become arrays of small objects. Interface sounds go
 * through the shared EffectPlayer, and the id of the last one started is kept for stopSound().
 */
#include "foundation/GameOption.h"

#include <algorithm>
#include <array>

#include "foundation/JsonFile.h"
#include "platform/core/Files.h"
#include "platform/sound/EffectPlayer.h"

namespace orbit {
namespace {

constexpr auto kFileName = "gameoption.json";
constexpr auto kDownloadsKey = "DownloadSongList";
constexpr auto kTutorialsKey = "TutorialList2";
constexpr auto kNameKey = "songName";

// Ties a JSON key to a field through a pointer to member, so a new unsigned setting needs one more
// row in the table and no code in fileSave() or fileLoad().
struct Setting {
    const char* key;
    unsigned CGameOption::*member;
};

constexpr std::array kUnsignedSettings{
    Setting{"Volume", &CGameOption::volume},
    Setting{"VoiceVolume", &CGameOption::voiceVolume},
    Setting{"TouchEffect", &CGameOption::touchEffect},
    Setting{"TouchArea", &CGameOption::touchArea},
    Setting{"ShowLockSong", &CGameOption::showLockSong},
    Setting{"Optimize", &CGameOption::optimize},
    Setting{"Twitter", &CGameOption::twitter},
    Setting{"Facebook", &CGameOption::facebook},
    Setting{"Fade", &CGameOption::fade},
};

/// An empty list leaves no member.
void writeNames(Json::Value& root, const char* key, const auto& names) {
    // Indexing creates the member and append() makes it an array, both only when there is a name
    // to write.
    for (const std::string& name : names) root[key].append(Json::objectValue)[kNameKey] = name;
}

}  // namespace

CGameOption* CGameOption::getInstance() {
    static CGameOption* const instance = [] {
        auto* option = new CGameOption;
        option->fileLoad();
        return option;
    }();
    return instance;
}

void CGameOption::fileSave() const {
    Json::Value root;
    root["Sync"] = sync;
    root["Speed"] = speed;
    for (const auto& [key, member] : kUnsignedSettings) root[key] = this->*member;
    writeNames(root, kDownloadsKey, m_downloadSongs);
    writeNames(root, kTutorialsKey, m_playedTutorials);
    files::write(files::writablePath() + kFileName, json::styled(root));
}

void CGameOption::fileLoad() {
    const Json::Value root = readJsonFile(files::writablePath() + kFileName);
    // The current value is passed as the fallback, so a key that the file lacks leaves the setting
    // as it is.
    sync = json::integer(root, "Sync", sync);
    speed = static_cast<float>(json::number(root, "Speed", speed));
    for (const auto& [key, member] : kUnsignedSettings) {
        // The fallback of -1 stands for a missing key. A negative number in the file is ignored
        // likewise, before the cast could turn it into a huge unsigned value: a "Volume" of -5
        // leaves 100 in a fresh object.
        if (const int value = json::integer(root, key, -1); value >= 0) this->*member = static_cast<unsigned>(value);
    }
    for (const Json::Value& song : json::array(root, kDownloadsKey)) {
        if (json::member(song, kNameKey).isString()) m_downloadSongs.push_back(json::text(song, kNameKey));
    }
    for (const Json::Value& script : json::array(root, kTutorialsKey)) setPlayedTutorial(json::text(script, kNameKey));
}

bool CGameOption::addDownloadSong(const std::string& name) {
    if (isDownloadSong(name)) return false;
    m_downloadSongs.push_back(name);
    return true;
}

bool CGameOption::releaseDownloadSong(const std::string& name) {
    // Removes the first match and keeps the order of the rest.
    const auto found = std::ranges::find(m_downloadSongs, name);
    if (found == m_downloadSongs.end()) return false;
    m_downloadSongs.erase(found);
    return true;
}

bool CGameOption::isDownloadSong(const std::string& name) const {
    return std::ranges::find(m_downloadSongs, name) != m_downloadSongs.end();
}

void CGameOption::playSound(Sound sound, bool loop) {
    EffectPlayer::get().stopAll();
    // The player has been silenced by now, so a sound without a file still ends the one before.
    // The stored id changes only when something is played.
    if (const char* file = soundFile(sound)) m_lastEffect = EffectPlayer::get().play(file, loop);
}

void CGameOption::stopSound(Sound sound) {
    if (sound == Sound::CountFormProgress) EffectPlayer::get().stop(m_lastEffect);
}

}  // namespace orbit
