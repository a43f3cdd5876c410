// The catalogue, the inventory, the generator and synthesis.

#include "network/Wire.h"
#include "repository/InfoRepository.h"

namespace orbit {

void CNetworkManager::sendAvatarList() { postCommand(command::kAvatarList, &CNetworkManager::recvAvatarList, {}); }

void CNetworkManager::recvAvatarList(HttpClient*, const HttpResponse* response) {
    // The receivers here share this pattern: without a successful reply they return at once,
    // leaving the store as it was.
    const auto reply = successReply(command::kAvatarList, response, &CNetworkDelegate::OnAvatarListFaild);
    if (!reply) return;
    const auto avatars = reply->list("avatar", wire::readAvatar);
    // The old catalogue goes first, so that a second download replaces it instead of adding every
    // avatar twice. The screen is told last and finds the store already filled.
    repository().DelAvatarList();
    for (const sAvatar& avatar : avatars) repository().AddAvatar(avatar);
    listener().OnAvatarListSuccess(avatars);
}

void CNetworkManager::sendAvatarInvenList() {
    postCommand(command::kAvatarInven, &CNetworkManager::recvAvatarInvenList, {});
}

void CNetworkManager::recvAvatarInvenList(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kAvatarInven, response, &CNetworkDelegate::OnAvatarInvenListFaild);
    if (!reply) return;
    // This list goes only to the screen; the inventory in the store is not changed here.
    listener().OnAvatarInvenListSuccess(reply->list("avatar", wire::readOwnedCard));
}

void CNetworkManager::sendAvatarPluginList() {
    postCommand(command::kAvatarPlugin, &CNetworkManager::recvAvatarPluginList, {});
}

void CNetworkManager::recvAvatarPluginList(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kAvatarPlugin, response, &CNetworkDelegate::OnAvatarPluginListFaild);
    if (!reply) return;
    listener().OnAvatarPluginListSuccess(reply->list("avatar", wire::readPlugin));
}

void CNetworkManager::sendAvatarChange(int idx) {
    postCommand(command::kAvatarChange, &CNetworkManager::recvAvatarChange, fields({{"idx", idx}}));
}

void CNetworkManager::recvAvatarChange(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kAvatarChange, response, &CNetworkDelegate::OnAvatarChangeFaild);
    if (!reply) return;
    // The card now equipped is taken from the reply, not from the index that was asked for, so the
    // store follows the server.
    const int equipped = reply->integer("inven_idx");
    repository().SetUserInfoAvatarInvenIdx(equipped);
    listener().OnAvatarChangeSuccess(equipped);
}

void CNetworkManager::sendAvatarBuy() { postCommand(command::kAvatarBuyList, &CNetworkManager::recvAvatarBuyList, {}); }

// Stores only the card under "my", at the end of the inventory. The "avatar" list is passed on for
// the screen to show and does not enter the store. A later recvAvatarBuy relies on that card still
// being the last one.
void CNetworkManager::recvAvatarBuyList(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kAvatarBuyList, response, &CNetworkDelegate::OnAvatarBuyFaild);
    if (!reply) return;
    const sAvatarInven obtained = wire::readNewCard(reply->member("my"));
    const int form = reply->integer("form");
    repository().SetUserInfoForm(form);
    repository().AddUserInfoAvatarInven(obtained);
    listener().OnAvatarBuySuccess(reply->list("avatar", wire::readUndatedCard), obtained, form);
}

void CNetworkManager::sendAvatarReBuy(int idx) {
    postCommand(command::kAvatarBuy, &CNetworkManager::recvAvatarBuy, fields({{"idx", idx}}));
}

// The new card takes the place of the one that the roll appended.
void CNetworkManager::recvAvatarBuy(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kAvatarBuy, response, &CNetworkDelegate::OnAvatarReBuyFaild);
    if (!reply) return;
    const sAvatarInven obtained = wire::readNewCard(reply->member("my"));
    const int zd = reply->integer("zd");
    // Deleting has to come before adding; the other way round, the new card itself would be the
    // last one and vanish. With cards A, B and the rolled C, a new D leaves A, B, D.
    repository().DelUserInfoAvatarLast();
    repository().AddUserInfoAvatarInven(obtained);
    repository().SetUserInfoZD(zd);
    listener().OnAvatarReBuySuccess(obtained, zd);
}

void CNetworkManager::sendAvatarUpgrade(int first_idx, int last_idx) {
    postCommand(command::kAvatarUpgrade, &CNetworkManager::recvAvatarUpgrade,
                fields({{"first_idx", first_idx}, {"last_idx", last_idx}}));
}

void CNetworkManager::recvAvatarUpgrade(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kAvatarUpgrade, response, &CNetworkDelegate::OnAvatarUpgradeFaild);
    if (!reply) return;
    CInfoRepository& store = repository();
    // Both indices come from the reply, because the receiver keeps nothing of the request.
    const int first = reply->integer("first_idx");
    const int last = reply->integer("last_idx");
    // Either outcome is paid for. Not every server tells the new balance.
    store.SetUserInfoForm(json::integer(reply->body, "form", store.GetUserInfo().form));
    if (!reply->flag("success")) {
        // Both cards stay, each with half the experience of the first.
        const int half = store.GetAvatarInvenExp(first) / 2;
        // Half was worked out before this line overwrites the first card. If the first has 90 and
        // the second 10, both end with 45: the second card's own experience plays no part.
        store.SetAvatarInvenExp(first, half);
        store.SetAvatarInvenExp(last, half);
        // The server did answer and the merge was tried, so this is not OnAvatarUpgradeFaild,
        // which is for a request that failed.
        return listener().OnAvatarUpgradeSuccessToFaild(first, last, half);
    }
    const sAvatarInven card = wire::readUndatedCard(reply->member("avatar"));
    // Both source cards leave the store and the merged one joins at the end.
    store.DelUserInfoAvatarInven(first);
    store.DelUserInfoAvatarInven(last);
    store.AddUserInfoAvatarInven(card);
    const int equipped = store.GetUserInfo().user_avatar;
    // Without this the equipped index would name a card that is gone. If cards 7 and 9 merge into
    // 12 while 9 is equipped, 12 becomes the equipped one; if 3 is equipped, it stays.
    if (equipped == first || equipped == last) store.SetUserInfoAvatarInvenIdx(card.idx);
    // The flag is true on this path, since a failed merge has returned above through its own
    // handler.
    listener().OnAvatarUpgradeSuccess(true, card);
}

}  // namespace orbit
