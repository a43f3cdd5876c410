/*
 * Names the requests by the text that goes into their addresses, and marks those whose lost reply
 * matters. The same constants tell a screen which request went unanswered, so senders, receivers
 * and screens have to use these rather than literals of their own. Changing a text changes the
 * address that is asked for.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The last word of each address that the client talks to.
namespace orbit::command {

inline constexpr std::string_view kPing = "Ping";
inline constexpr std::string_view kDevice = "Device";
inline constexpr std::string_view kJoin = "Join";
// Refusals of a sign-up are told apart by the members of the reply: the service it names selects
// the handler.
inline constexpr std::string_view kLogin = "Login";
inline constexpr std::string_view kQuick = "Quick";
inline constexpr std::string_view kGuestLogin = "GuestLogin";
inline constexpr std::string_view kNickCheck = "NickCheck";
inline constexpr std::string_view kEMailCheck = "EMailCheck";
// A reply that counts as successful can still name a service, and that service was then refused.
inline constexpr std::string_view kAddSNSService = "AddSNSService";
inline constexpr std::string_view kDelSNSService = "DelSNSService";
inline constexpr std::string_view kSongsList = "SongsList";
inline constexpr std::string_view kCharts = "Charts";
inline constexpr std::string_view kChartsAddZD = "ChartsAddZD";
inline constexpr std::string_view kChartsGood = "ChartsGood";
inline constexpr std::string_view kChartsLose = "ChartsLose";
inline constexpr std::string_view kGamePlay = "GamePlay";
inline constexpr std::string_view kGameEnd = "GameEnd";
inline constexpr std::string_view kMating = "Mating";
inline constexpr std::string_view kMatingCancel = "MatingCancel";
inline constexpr std::string_view kMatingEnd = "MatingEnd";
inline constexpr std::string_view kAvatarList = "AvatarList";
inline constexpr std::string_view kAvatarInven = "AvatarInven";
inline constexpr std::string_view kAvatarPlugin = "AvatarPlugin";
inline constexpr std::string_view kAvatarChange = "AvatarChange";
// Despite its name this is no mere query: the reply brings a new card, which joins the inventory,
// and a new "form" value.
inline constexpr std::string_view kAvatarBuyList = "AvatarBuyList";
// Rolls again: the card in the reply replaces the last one in the store, and "zd" is updated.
inline constexpr std::string_view kAvatarBuy = "AvatarBuy";
// Merges two cards into one. A failed merge changes the account too, since both cards lose
// experience.
inline constexpr std::string_view kAvatarUpgrade = "AvatarUpgrade";
inline constexpr std::string_view kShopBuyForm = "ShopBuyForm";
inline constexpr std::string_view kNickChange = "NickChange";
inline constexpr std::string_view kBuyAllSongs = "BuyAllSongs";
inline constexpr std::string_view kBuyAllCharts = "BuyAllCharts";
inline constexpr std::string_view kLanguageInterface = "LanguageInterface";
inline constexpr std::string_view kLanguageAvatar = "LanguageAvatar";
inline constexpr std::string_view kLanguageStory = "LanguageStory";
inline constexpr std::string_view kItemList = "ItemList";

// Pages of the ranking host.
inline constexpr std::string_view kChartsRank = "ChartsRank.php";
inline constexpr std::string_view kChartsRankSingle = "ChartsRankSingle.php";
inline constexpr std::string_view kChartsRankMulti = "ChartsRankMulti.php";
inline constexpr std::string_view kMyPlayCharts = "MyPlayCharts.php";

/// Unanswered when the socket that a "Mating" reply named could not be opened.
inline constexpr std::string_view kBattleSocket = "Server";

/// A purchase or a result: without its reply the data store may be behind the server.
constexpr bool changesAccount(std::string_view name) {
    // A new command that spends or awards something belongs in this list. Plain downloads such as
    // kAvatarList stay out, because asking again brings the same data.
    constexpr std::array kChanges{kChartsAddZD,   kGameEnd,     kMatingEnd,  kAvatarChange, kAvatarBuyList, kAvatarBuy,
                                  kAvatarUpgrade, kShopBuyForm, kNickChange, kBuyAllSongs,  kBuyAllCharts};
    // Compares the characters, not the constants' addresses, so a name built elsewhere matches
    // too. Case counts: "GameEnd" gives true, "gameend" false.
    return std::ranges::count(kChanges, name) > 0;
}

}  // namespace orbit::command
