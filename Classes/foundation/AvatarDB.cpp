/*
 * Holds the avatar catalogue in a map ordered by full index, which makeAvatar fills. Look-ups
 * return copies, so changing a result leaves the catalogue as it was. The random draw walks the
 * same map and adds up weights, so the key order decides which draws belong to which unit.
 */
#include "foundation/AvatarDB.h"

#include <cstdlib>

#include "platform/core/Format.h"
#include "repository/InfoRepository.h"

namespace orbit {

CAvatarDB* CAvatarDB::getInstance() {
    static auto* const instance = new CAvatarDB;
    return instance;
}

std::string CAvatarDB::idText(int id) { return format("%04d", id); }

// The key is the id followed by the default parts: id "0012" is stored under "00120000".
AvatarUnit CAvatarDB::makeAvatar(const std::string& name, const std::string& id, int weight) {
    AvatarUnit unit;
    unit.name = name;
    unit.id = id;
    unit.weight = weight;
    return m_units[unit.getIndex()] = unit;
}

// The id is only the front of the key, so the map is searched from the start.
AvatarUnit CAvatarDB::getAvatar(const std::string& id) const {
    for (const auto& [index, unit] : m_units) {
        if (unit.id == id) return unit;
    }
    return {};
}

AvatarUnit CAvatarDB::avatarOfIndex(const std::string& index) const {
    const auto found = m_units.find(index);
    return found == m_units.end() ? AvatarUnit{} : found->second;
}

// lrand48 is never negative, so the remainder runs from 0 to 99999.
AvatarUnit CAvatarDB::getRandomAvatar() const { return avatarOfDraw(lrand48() % kTotalWeight); }

// With weights 30000 and 50000, draw 29999 gives the first unit and 30000 the second. Draw 90000
// passes the sum of 80000 and falls to the last unit.
AvatarUnit CAvatarDB::avatarOfDraw(long draw) const {
    long long sum = 0;
    for (const auto& [index, unit] : m_units) {
        sum += unit.weight;
        if (draw < sum) return unit;
    }
    return m_units.empty() ? AvatarUnit{} : m_units.rbegin()->second;
}

AvatarUnit equippedAvatar() {
    return CAvatarDB::getInstance()->getAvatar(CInfoRepository::get()->GetEquippedAvatar().avatar_idx);
}

}  // namespace orbit
