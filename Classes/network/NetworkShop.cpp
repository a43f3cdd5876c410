// Purchases. The server does the charging; every balance in a reply is the new one.

#include "network/Wire.h"
#include "repository/InfoRepository.h"

namespace orbit {

// The request names the amount to buy, whereas "form" in the reply is the balance after it. Adding
// the requested amount to the stored balance as well would count it twice.
void CNetworkManager::sendShopForm(int form) {
    postCommand(command::kShopBuyForm, &CNetworkManager::recvBuyTheForm, fields({{"form", form}}));
}

void CNetworkManager::recvBuyTheForm(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kShopBuyForm, response, &CNetworkDelegate::OnShopFormFaild);
    if (!reply) return;
    const int zd = reply->integer("zd");
    const int form = reply->integer("form");
    // The repository is brought up to date before the listener is called, so a screen that reads
    // its balances from there in the callback sees the new ones. The other purchases keep this
    // order too.
    repository().SetUserInfoZD(zd);
    repository().SetUserInfoForm(form);
    listener().OnShopFormSuccess(zd, form);
}

void CNetworkManager::sendNickChange(const std::string& nick) {
    postCommand(command::kNickChange, &CNetworkManager::recvNickChange, fields({{"nick", nick}}));
}

void CNetworkManager::recvNickChange(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kNickChange, response, &CNetworkDelegate::OnNickChangeFaild);
    if (!reply) return;
    // The name is taken from the reply and not from the request, so what is stored and shown is
    // what the server has accepted.
    const std::string nick = reply->text("nick");
    repository().SetUserInfoNick(nick);
    // A change of name can cost something, so its reply brings a balance as well.
    repository().SetUserInfoZD(reply->integer("zd"));
    listener().OnNickChangeSuccess(nick);
}

void CNetworkManager::sendBuyAllSongs(int days) {
    postCommand(command::kBuyAllSongs, &CNetworkManager::recvBuyAllSongs, fields({{"day", days}}));
}

void CNetworkManager::recvBuyAllSongs(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kBuyAllSongs, response, &CNetworkDelegate::OnBuyFreeSongFaild);
    if (!reply) return;
    const int zd = reply->integer("zd");
    const std::string start = reply->text("freestart");
    const std::string end = reply->text("freesong");
    repository().SetUserInfoZD(zd);
    repository().SetUserInfoFreeStart(start);
    repository().SetUserInfoFreeSong(end);
    listener().OnBuyFreeSongSuccess(zd, start, end);
}

void CNetworkManager::sendBuyAllCharts(int days) {
    postCommand(command::kBuyAllCharts, &CNetworkManager::recvBuyAllCharts, fields({{"day", days}}));
}

void CNetworkManager::recvBuyAllCharts(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kBuyAllCharts, response, &CNetworkDelegate::OnBuyFreeChartFaild);
    if (!reply) return;
    const int zd = reply->integer("zd");
    const std::string start = reply->text("freestart");
    const std::string end = reply->text("freechart");
    repository().SetUserInfoZD(zd);
    // Buying all songs and buying all charts write the same stored start but separate ends. The
    // start of the later purchase therefore replaces that of the earlier one, while the other end
    // stays as it was.
    repository().SetUserInfoFreeStart(start);
    repository().SetUserInfoFreeChart(end);
    listener().OnBuyFreeChartSuccess(zd, start, end);
}

}  // namespace orbit
