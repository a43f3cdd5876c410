#pragma once

#include <map>
#include <string>

#include "foundation/AvatarUnit.h"

namespace orbit {

/// The client's avatar catalogue, rebuilt from the server's list at sign-in. A look-up that misses gives a default
/// unit.
class CAvatarDB {
public:
    static constexpr int kTotalWeight = 100000;

    static CAvatarDB* getInstance();
    /// The four-digit form of a catalogue "idx".
    static std::string idText(int id);

    void clear() { m_units.clear(); }
    /// Replaces a unit of the same index.
    AvatarUnit makeAvatar(const std::string& name, const std::string& id, int weight);

    AvatarUnit getAvatar(int id) const { return getAvatar(idText(id)); }
    AvatarUnit getAvatar(const std::string& id) const;
    AvatarUnit avatarOfIndex(const std::string& index) const;

    AvatarUnit getRandomAvatar() const;
    /// The unit that a draw from 0 up to kTotalWeight lands on; the last one takes what the weights leave over.
    AvatarUnit avatarOfDraw(long draw) const;

private:
    std::map<std::string, AvatarUnit> m_units;
};

/// The avatar on the player's equipped card.
AvatarUnit equippedAvatar();

}  // namespace orbit
