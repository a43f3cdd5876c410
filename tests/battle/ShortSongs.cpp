/*
 * Builds a content folder that links to the baked one for everything except songs, charts and
 * music. Those three hold just the two short songs, made by cutting down the shipped JSON and
 * linking the audio.
 */
#include "tests/battle/ShortSongs.h"

#include <json/json.h>

#include <filesystem>
#include <fstream>

namespace orbit::test {
namespace {

namespace fs = std::filesystem;

const fs::path kBaked = ORBITUNE_RES_DIR "/server";

template <class Change>
void copyChanged(const fs::path& folder, const std::string& file, Change change) {
    Json::Value value;
    std::ifstream(kBaked / file) >> value;
    change(value);
    std::ofstream(folder / file) << value;
}

void writeSong(const fs::path& folder, const ShortSong& song) {
    const std::string name = song.file;
    copyChanged(folder, "songs/" + name + ".json", [&](Json::Value& entry) {
        entry["total"] = song.seconds;
        entry["charts"].resize(1);
        entry["charts"][0]["totalnote"] = song.notes;
    });
    copyChanged(folder, "charts/" + std::to_string(song.chart) + ".json", [&](Json::Value& notes) {
        // Cuts the shipped chart to its first notes, which keep whatever other fields they have.
        // The times then start at 1 s and go up by 0.25 s, so the last of 10 notes falls at 3.25
        // s.
        notes.resize(song.notes);
        for (int i = 0; i < song.notes; ++i) {
            notes[i]["time"] = song.timeOf(i);
            notes[i]["line"] = song.lineOf(i);
            notes[i]["linelong"] = 0;
        }
    });
    // The preview stands in for the song, since it is decoded sooner.
    for (const char* ending : {".ogg", "p.ogg"}) {
        fs::create_symlink(kBaked / "music" / (name + "p.ogg"), folder / "music" / (name + ending));
    }
}

}  // namespace

void writeShortContent(const std::string& folder) {
    // Made before the links, so that the loop below passes them over. Linked instead, they would
    // bring in every song, and writeSong() would write into the baked content itself.
    for (const char* own : {"songs", "charts", "music"}) fs::create_directories(fs::path(folder) / own);
    for (const fs::path& shared : fs::directory_iterator(kBaked)) {
        if (const fs::path link = folder / shared.filename(); !fs::exists(link)) fs::create_symlink(shared, link);
    }
    for (const ShortSong& song : {kShorterSong, kLongerSong}) writeSong(folder, song);
}

}  // namespace orbit::test
