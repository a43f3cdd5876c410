// The language tables and the shop's items.

#include "network/Wire.h"
#include "repository/InfoRepository.h"

namespace orbit {

// Each send function names the handler for its own reply, so a command and its recv function must
// be changed together. The language goes out as the one field of the request.
void CNetworkManager::sendLanguageInterface(const std::string& language) {
    postCommand(command::kLanguageInterface, &CNetworkManager::recvLanguageInterface, fields({{"language", language}}));
}

void CNetworkManager::recvLanguageInterface(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kLanguageInterface, response, &CNetworkDelegate::OnLanguageInterfaceFaild);
    // Without a reply there is nothing to store, so the table that the repository already holds
    // stays in use.
    if (!reply) return;
    const LanguageTable texts = wire::readLanguage(reply->body);
    // Stored before the listener hears of it, so a listener that looks up texts during the
    // callback already finds the new table.
    repository().setLanguage(texts);
    listener().OnLanguageInterfaceSuccess(texts);
}

void CNetworkManager::sendLanguageAvatar(const std::string& language) {
    postCommand(command::kLanguageAvatar, &CNetworkManager::recvLanguageAvatar, fields({{"language", language}}));
}

void CNetworkManager::recvLanguageAvatar(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kLanguageAvatar, response, &CNetworkDelegate::OnLanguageAvatarFaild);
    if (!reply) return;
    const LanguageTable texts = wire::readLanguage(reply->body);
    // The avatar texts have a table of their own, so an id used here may also stand in another
    // table with a different text.
    repository().setLanguageAvatar(texts);
    listener().OnLanguageAvatarSuccess(texts);
}

void CNetworkManager::sendLanguageStory(const std::string& language) {
    postCommand(command::kLanguageStory, &CNetworkManager::recvLanguageStory, fields({{"language", language}}));
}

void CNetworkManager::recvLanguageStory(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kLanguageStory, response, &CNetworkDelegate::OnLanguageStoryFaild);
    if (!reply) return;
    const LanguageTable texts = wire::readLanguage(reply->body);
    repository().setLanguageStory(texts);
    listener().OnLanguageStorySuccess(texts);
}

void CNetworkManager::sendItemList(const std::string& language) {
    postCommand(command::kItemList, &CNetworkManager::recvItemList, fields({{"language", language}}));
}

void CNetworkManager::recvItemList(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kItemList, response, &CNetworkDelegate::OnLanguageItemListFaild);
    if (!reply) return;
    // One reply carries both: the items under "item" and the texts under "language". The success
    // callback passes no data, so both must be in the repository before it runs.
    repository().setItemInfo(reply->list("item", wire::readItem));
    repository().setLanguageItem(wire::readLanguage(reply->body));
    listener().OnLanguageItemListSuccess();
}

}  // namespace orbit
