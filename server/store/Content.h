#pragma once

#include <json/json.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace server {

struct Chart {
    int id = 0;
    /// In lower case: "easy", "core", "extra" or "boss".
    std::string difficulty;
    int level = 0;
    int notes = 0;
    double seconds = 0;
    int price = 0;
    bool pricedInZd = false;
    /// The chart that must be paid for first; 0 for none.
    int prerequisite = 0;
};

struct Avatar {
    int id = 0;
    int baseExperience = 0;
    int experiencePerGrade = 0;
    int topGrade = 0;
    /// In the generator's draw.
    int weight = 0;
    int synthesisPercent = 0;

    int fullExperience(int grade) const { return baseExperience + experiencePerGrade * grade; }
};

/// What is the same for every player: the baked files of the content folder, most already in the shape of a reply.
class Content {
public:
    /// Throws std::runtime_error when there is no configuration or a file is not JSON.
    explicit Content(std::filesystem::path folder);

    /// A configuration value; 0 when there is none.
    float number(const std::string& name) const;
    int integer(const std::string& name) const { return static_cast<int>(number(name)); }

    /// Refuses the request when there is no such chart.
    const Chart& chart(int id) const;
    const std::map<int, Chart>& charts() const { return m_charts; }
    /// The chart's notes as compact JSON text, read from their file the first time that they are asked for: nothing
    /// changes them while the server runs. Throws std::runtime_error when the file is missing or is not JSON.
    std::shared_ptr<const std::string> notes(const Chart& chart) const;

    /// All zero for one that the catalogue lacks, as in the game.
    Avatar avatar(int id) const;
    const std::vector<Avatar>& avatars() const { return m_avatars; }

    /// The rows {id, text} of "interface", "avatar", "story" or "item".
    Json::Value texts(const char* table, const std::string& language) const;

    /// Of an object keyed by language code, the member for `language`, or else the English one.
    static const Json::Value& translated(const Json::Value& variants, const std::string& language);

    Json::Value config;
    Json::Value grades;
    Json::Value items;
    Json::Value notices;
    Json::Value plugins;
    Json::Value catalogue;
    std::vector<Json::Value> songs;

private:
    void loadSongs();
    void loadAvatars();
    void loadTexts();

    std::filesystem::path m_folder;
    std::map<int, Chart> m_charts;
    struct Notes {
        std::once_flag read;
        std::shared_ptr<const std::string> text;
    };
    /// One for each chart, made with it.
    mutable std::map<int, Notes> m_notes;
    std::vector<Avatar> m_avatars;
    Json::Value m_texts;
};

}  // namespace server
