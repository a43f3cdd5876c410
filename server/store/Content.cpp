#include "server/store/Content.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

#include "server/support/Fields.h"

namespace server {
namespace {

namespace fs = std::filesystem;

Json::Value readJson(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    std::optional<Json::Value> value = parseJson(text.view());
    if (!value) throw std::runtime_error("cannot read " + file.string());
    return std::move(*value);
}

Json::Value readList(const fs::path& file) { return fs::exists(file) ? readJson(file) : Json::arrayValue; }

/// The JSON files of a folder, in the order of their names.
std::vector<Json::Value> readFolder(const fs::path& folder) {
    std::error_code missing;
    std::vector<Json::Value> values;
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder, missing), {})) {
        if (file.extension() == ".json") values.push_back(readJson(file));
    }
    return values;
}

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

}  // namespace

Content::Content(fs::path folder)
    : config(readJson(folder / "config.json")),
      grades(readList(folder / "grades.json")),
      items(readList(folder / "items.json")),
      notices(readList(folder / "notices.json")),
      plugins(readList(folder / "plugins.json")),
      catalogue(readList(folder / "avatars.json")),
      m_folder(std::move(folder)) {
    loadSongs();
    loadAvatars();
    loadTexts();
}

void Content::loadSongs() {
    songs = readFolder(m_folder / "songs");
    std::ranges::stable_sort(songs, {}, [](const Json::Value& song) { return song["order"].asInt(); });
    for (const Json::Value& song : songs) {
        for (const Json::Value& entry : song["charts"]) {
            m_notes.try_emplace(entry["chartidx"].asInt());
            m_charts[entry["chartidx"].asInt()] = {
                .id = entry["chartidx"].asInt(),
                .difficulty = lowerCase(entry["levelname"].asString()),
                .level = entry["level"].asInt(),
                .notes = entry["totalnote"].asInt(),
                .seconds = song["total"].asDouble(),
                .price = entry["point"].asInt(),
                .pricedInZd = entry["iszd"].asBool(),
                .prerequisite = std::max(entry["if_per"].asInt(), 0),
            };
        }
    }
}

void Content::loadAvatars() {
    for (const Json::Value& entry : std::as_const(catalogue)) {
        m_avatars.push_back({
            .id = entry["idx"].asInt(),
            .baseExperience = entry["max_exp"].asInt(),
            .experiencePerGrade = entry["add_exp"].asInt(),
            .topGrade = entry["max_grade"].asInt(),
            .weight = entry["enable"].asBool() ? entry["gotcha"].asInt() : 0,
            .synthesisPercent = entry["synthesis"].asInt(),
        });
    }
}

void Content::loadTexts() {
    for (const Json::Value& file : readFolder(m_folder / "texts")) {
        for (const std::string& table : file.getMemberNames()) {
            m_texts[table] = merged(std::move(m_texts[table]), file[table]);
        }
    }
}

float Content::number(const std::string& name) const {
    const std::string text = config[name].asString();
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

const Chart& Content::chart(int id) const {
    require(m_charts.contains(id), "no such chart");
    return m_charts.at(id);
}

std::shared_ptr<const std::string> Content::notes(const Chart& chart) const {
    Notes& notes = m_notes.at(chart.id);
    // A file that cannot be read leaves the flag unset, so the next request tries again.
    std::call_once(notes.read, [&] {
        notes.text = std::make_shared<const std::string>(
            writeJson(readJson(m_folder / "charts" / (std::to_string(chart.id) + ".json"))));
    });
    return notes.text;
}

Avatar Content::avatar(int id) const {
    const auto found = std::ranges::find(m_avatars, id, &Avatar::id);
    return found == m_avatars.end() ? Avatar{} : *found;
}

Json::Value Content::texts(const char* table, const std::string& language) const {
    Json::Value rows(Json::arrayValue);
    for (const std::string& id : m_texts[table].getMemberNames()) {
        rows.append(object({{"id", std::stoi(id)}, {"text", translated(m_texts[table][id], language)}}));
    }
    return rows;
}

const Json::Value& Content::translated(const Json::Value& variants, const std::string& language) {
    return variants[variants.isMember(language) ? language : "en"];
}

}  // namespace server
