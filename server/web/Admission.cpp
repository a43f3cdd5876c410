#include "server/web/Admission.h"

namespace server {

std::unique_ptr<Door::Pass> Door::admit(std::string caller) {
    const std::lock_guard lock(m_mutex);
    if (m_admitted >= m_admission.most) return nullptr;
    if (!caller.empty() && m_callers[caller] >= m_admission.mostPerCaller) return nullptr;
    ++m_admitted;
    if (!caller.empty()) ++m_callers[caller];
    return std::make_unique<Pass>(*this, std::move(caller));
}

void Door::release(const std::string& caller) {
    const std::lock_guard lock(m_mutex);
    --m_admitted;
    if (!caller.empty() && --m_callers[caller] == 0) m_callers.erase(caller);
}

}  // namespace server
