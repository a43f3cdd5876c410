/*
 * Keeps the received avatars in memory and mirrors them in a JSON file in the writable folder. The
 * file holds just index and tier; the name and the other fields come from CAvatarDB at loading.
 * The catalogue therefore has to be filled before the first getInstance, because an index it lacks
 * loads as a default unit.
 */
#include "foundation/AvatarData.h"

#include <algorithm>

#include "foundation/AvatarDB.h"
#include "foundation/JsonFile.h"

namespace orbit {
namespace {

constexpr auto kFileName = "avatarData.json";
constexpr auto kListKey = "myAvatarList";
constexpr auto kIndexKey = "AvatarIndex";
constexpr auto kTierKey = "AvatarTear";

}  // namespace

CAvatarData* CAvatarData::getInstance() {
    static CAvatarData* const instance = [] {
        auto* data = new CAvatarData;
        data->fileLoad();
        return data;
    }();
    return instance;
}

// Serials count on from the last entry: after 0, 1 and 2 comes 3, and an empty list starts at 0.
// They are not saved, so loading numbers the units afresh.
void CAvatarData::addAvatar(AvatarUnit& unit, bool save) {
    unit.serial = m_units.empty() ? 0 : m_units.back().serial + 1;
    m_units.push_back(unit);
    if (save) fileSave();
}

AvatarUnit CAvatarData::getAvatarUnit(int serial) const {
    const auto found = std::ranges::find(m_units, serial, &AvatarUnit::serial);
    return found == m_units.end() ? AvatarUnit{} : *found;
}

// Writes the whole list each time, in list order.
void CAvatarData::fileSave() const {
    Json::Value root(Json::objectValue);
    for (const AvatarUnit& unit : m_units) {
        Json::Value& entry = root[kListKey].append(Json::objectValue);
        entry[kIndexKey] = unit.getIndex();
        entry[kTierKey] = unit.tier;
    }
    files::write(files::writablePath() + kFileName, json::styled(root));
}

// Appends without clearing, so it expects an empty list; a second call would double the entries.
void CAvatarData::fileLoad() {
    const Json::Value root = readJsonFile(files::writablePath() + kFileName);
    for (const Json::Value& entry : json::array(root, kListKey)) {
        // An entry without a numeric tier is skipped and uses up no serial.
        if (!json::member(entry, kTierKey).isNumeric()) continue;
        AvatarUnit unit = CAvatarDB::getInstance()->avatarOfIndex(json::text(entry, kIndexKey));
        unit.tier = json::integer(entry, kTierKey);
        // Saving here would overwrite the file with a half-loaded list.
        addAvatar(unit, false);
    }
}

}  // namespace orbit
