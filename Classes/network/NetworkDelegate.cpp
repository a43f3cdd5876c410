#include "network/NetworkDelegate.h"

#include "network/NetworkManager.h"

namespace orbit {

// The next scene is built before this one dies, and by then has taken the slot.
CNetworkDelegate::~CNetworkDelegate() {
    CNetworkManager* manager = CNetworkManager::m_pInstance;
    if (manager && manager->m_delegate == this) manager->DelDelegate();
}

}  // namespace orbit
