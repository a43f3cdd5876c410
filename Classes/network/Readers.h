#pragma once

#include <optional>
#include <vector>

#include "platform/core/Json.h"
#include "repository/Records.h"

/// One reader for each record of the server's replies. What is missing, or of the wrong type, reads as zero or empty.
namespace orbit::wire {

template <class Reader>
auto readList(const Json::Value& object, std::string_view key, Reader read) {
    std::vector<decltype(read(object))> list;
    for (const Json::Value& element : json::array(object, key)) list.push_back(read(element));
    return list;
}

float readFloat(const Json::Value& object, std::string_view key);

sUserInfo readUser(const Json::Value& reply);
ConfigMap readConfig(const Json::Value& reply);
sMyChartInfo readMyChart(const Json::Value& object);
sConfigGrade readGrade(const Json::Value& object);
sNotice readNotice(const Json::Value& object);

sSongInfo readSong(const Json::Value& object);
sChartNoteInfo readNote(const Json::Value& object);
sMyRank readResult(const Json::Value& object, std::string_view perfectKey = "perfect");
sRankDataInfo readRankRow(const Json::Value& object);
sMatingEndData readBattleResult(const Json::Value& object);

sAvatar readAvatar(const Json::Value& object);
sPlugin readPlugin(const Json::Value& object);
/// A card of the inventory list: the socket flag is "edsocket".
sAvatarInven readOwnedCard(const Json::Value& object);
/// A card from the generator: the socket flag is "exsocket".
sAvatarInven readNewCard(const Json::Value& object);
/// The same without its expiry: a card on the reel, or from synthesis.
sAvatarInven readUndatedCard(const Json::Value& object);
/// The card that a play or a battle awards under `key`, if it awards one.
std::optional<sAvatarInven> readAward(const Json::Value& reply, std::string_view key);

sItemInfo readItem(const Json::Value& object);
LanguageTable readLanguage(const Json::Value& reply);

}  // namespace orbit::wire
