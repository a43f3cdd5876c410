#pragma once

#include <vector>

#include "foundation/AvatarUnit.h"

namespace orbit {

/// The avatars that the player received on this device, in the order received.
class CAvatarData {
public:
    /// Loads the list's file on first use.
    static CAvatarData* getInstance();

    /// Gives `unit` the next serial and appends a copy.
    void addAvatar(AvatarUnit& unit, bool save);
    /// A default unit when no unit has the serial.
    AvatarUnit getAvatarUnit(int serial) const;

    void fileSave() const;
    void fileLoad();

    // These have no effect: serials rely on the list keeping its order.
    void ascendingRank() {}
    void descendingRank() {}
    void ascendingName() {}
    void descendingName() {}

private:
    std::vector<AvatarUnit> m_units;
};

}  // namespace orbit
