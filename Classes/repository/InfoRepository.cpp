/*
 * Keeps the account id and guest flag in a small JSON file in the writable folder, and hands out
 * waiting push texts; the identity is loaded on construction and rewritten whenever either value
 * is set.
 */
#include "repository/InfoRepository.h"

#include "platform/core/Files.h"
#include "platform/core/Json.h"

namespace orbit {
namespace {

std::string identityPath() { return files::writablePath() + "data"; }

}  // namespace

CInfoRepository::CInfoRepository() { loadIdentity(); }

CInfoRepository::~CInfoRepository() = default;

void CInfoRepository::SetUUID(const std::string& uuid) {
    m_uuid = uuid;
    saveIdentity();
}

void CInfoRepository::SetGuest(bool guest) {
    m_guest = guest;
    saveIdentity();
}

std::optional<std::string> CInfoRepository::TakePushText() {
    // An empty queue gives no value, which differs from a message with empty text.
    if (m_pushTexts.empty()) return std::nullopt;
    std::string oldest = std::move(m_pushTexts.front());
    m_pushTexts.erase(m_pushTexts.begin());
    return oldest;
}

void CInfoRepository::loadIdentity() {
    const auto identity = json::parse(files::read(identityPath()).value_or(""));
    // If nothing can be parsed, the id stays empty and the guest flag false.
    if (!identity) return;
    m_uuid = json::text(*identity, "uuid");
    m_guest = json::flag(*identity, "guest");
}

// The account id is all it takes to sign in, and a guest's only key to the account.
void CInfoRepository::saveIdentity() const {
    // Both values are written each time, since the file is replaced as a whole.
    Json::Value identity;
    identity["uuid"] = m_uuid;
    identity["guest"] = m_guest;
    files::write(identityPath(), json::styled(identity), files::Access::OwnerOnly);
}

}  // namespace orbit
