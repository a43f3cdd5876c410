#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "network/Commands.h"
#include "repository/Records.h"

// The empty handlers name their parameters for the reader's sake.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace orbit {

/// How the server's answers reach the screen that is showing. A handler runs on the main thread, after the reply has
/// been stored; it may send requests and replace the scene.
class CNetworkDelegate {
public:
    /// Leaves the manager's slot, if it still holds it.
    virtual ~CNetworkDelegate();

    // Device and sign-in.
    virtual void OnRsaKey(std::string pem) {}
    virtual void OnLoginSuccess(std::string nick, int first_rp, int rp, int up_play, int up_win, int zd, int form,
                                std::string uuid, int score, int user_avatar, int rank, int playcount, double playtime,
                                int fullcombocount, int completion, int ticket, ConfigMap config,
                                std::vector<sConfigGrade> grades, std::vector<sMyChartInfo> myCharts,
                                std::vector<sAvatarInven> inventory, std::vector<sNotice> notices, bool facebook,
                                bool twitter, bool apple, bool google) {}
    virtual void OnLoginFaild() {}
    virtual void OnLoginFaildReset() {}
    virtual void OnLoginFaildDevice() {}
    virtual void OnQuickSuccess(std::string nick, int first_rp, int rp, int up_play, int up_win, int zd, int form,
                                int score, int user_avatar, int rank, int playcount, double playtime,
                                int fullcombocount, int completion, int ticket, ConfigMap config,
                                std::vector<sConfigGrade> grades, std::vector<sMyChartInfo> myCharts,
                                std::vector<sAvatarInven> inventory, std::vector<sNotice> notices, bool facebook,
                                bool twitter, bool apple, bool google) {}
    virtual void OnLoginBlock() {}
    virtual void OnQuickFaild() {}
    virtual void OnQuickFaildReset() {}
    virtual void OnQuickFaildDevice() {}
    virtual void OnQuickBlock() {}

    // A new account. A flag that is true names what the server refused.
    virtual void OnJoinSuccess() {}
    virtual void OnJoinFacebookFaild(bool facebook, bool nick, bool email) {}
    virtual void OnJoinTwitterFaild(bool twitter, bool nick, bool email) {}
    virtual void OnJoinAppleFaild(bool apple, bool nick, bool email) {}
    virtual void OnJoinGoogleFaild(bool google, bool nick, bool email) {}
    virtual void OnNickCheckYES() {}
    virtual void OnNickCheckNO() {}
    virtual void OnNickFaild() {}
    virtual void OnEmailCheckYES() {}
    virtual void OnEmailCheckNO() {}
    virtual void OnEmailCheckFaild() {}

    // Songs, charts, rankings and votes.
    virtual void OnSongsListSuccess(std::vector<sSongInfo> songs) {}
    virtual void OnSongsListFaild() {}
    virtual void OnSongsAddFavorites(std::string name) {}
    virtual void OnSongsDelFavorites(std::string name) {}
    virtual void OnChartsSuccess(int playcount, std::vector<sChartNoteInfo> notes) {}
    virtual void OnChartsFaild() {}
    virtual void OnChartsAddZDSuccess(int chartidx, int balance, int paidSoFar) {}
    virtual void OnChartsAddZDFaild() {}
    virtual void OnChartsRankSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) {}
    virtual void OnChartsRankFaild() {}
    virtual void OnChartsRankSingleSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) {}
    virtual void OnChartsRankSingleFaild() {}
    virtual void OnChartsRankMultiSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) {}
    virtual void OnChartsRankMultiFaild() {}
    virtual void OnChartsGoodSuccess(int chartidx, int good, int lose) {}
    virtual void OnChartsGoodFaild() {}
    virtual void OnChartsLoseSuccess(int chartidx, int good, int lose) {}
    virtual void OnChartsLoseFaild() {}

    // A play. `award` is null without a new card, and lives only during the call.
    virtual void OnGameEndSuccess(bool firstClear, int addoperation, int addform, int perfect, int great, int good,
                                  int miss, int score, int maxscore, float rate, int combo, sAvatarInven* award) {}
    virtual void OnGameEndFaild() {}
    virtual void OnGamePlaySuccess(int totalnote) {}
    virtual void OnGamePlayFaild() {}

    // A battle. The start, the live counts and the loading are the opponent's.
    virtual void OnGamePlayMatingSuccess() {}
    virtual void OnGamePlayMatingFaild() {}
    virtual void OnGamePlayMatingLoginSuccess() {}
    virtual void OnGamePlayMatingLoginFaild() {}
    virtual void OnGamePlayMatingPing() {}
    virtual void OnGamePlayMatingError() {}
    virtual void OnGamePlayMatingCancelSuccess() {}
    virtual void OnGamePlayMatingCancelFaild() {}
    virtual void OnGamePlayMatingGameStart(std::string nick, int rp, int first_rp, int chartidx, int avatar_idx,
                                           int grade, bool plus, int totalnote) {}
    virtual void OnGamePlayMatingGameData(int perfect, int great, int good, int miss, int combo, float playtime) {}
    virtual void OnGamePlayMatingGameEndSuccess() {}
    virtual void OnGamePlayMatingGameEndFalid() {}
    virtual void OnGamePlayMatingGameScore(bool win, sMatingEndData mine, sMatingEndData rival, sAvatarInven* award) {}
    virtual void OnGamePlayMatingGameQuit() {}
    virtual void OnGamePlayMatingLoadingData(float persent) {}
    virtual void OnGamePlayMatingLoadingFinish() {}
    virtual void OnGamePlayMatingLoadingFaild() {}

    // Form packs and avatars.
    virtual void OnShopFormSuccess(int zd, int form) {}
    virtual void OnShopFormFaild() {}
    virtual void OnAvatarInvenListSuccess(std::vector<sAvatarInven> cards) {}
    virtual void OnAvatarInvenListFaild() {}
    virtual void OnAvatarPluginListSuccess(std::vector<sPlugin> plugins) {}
    virtual void OnAvatarPluginListFaild() {}
    virtual void OnAvatarListSuccess(std::vector<sAvatar> avatars) {}
    virtual void OnAvatarListFaild() {}
    virtual void OnAvatarChangeSuccess(int invenIdx) {}
    virtual void OnAvatarChangeFaild() {}
    virtual void OnAvatarBuySuccess(std::vector<sAvatarInven> reel, sAvatarInven obtained, int form) {}
    virtual void OnAvatarBuyFaild() {}
    virtual void OnAvatarReBuySuccess(sAvatarInven obtained, int zd) {}
    virtual void OnAvatarReBuyFaild() {}
    virtual void OnAvatarUpgradeSuccess(bool success, sAvatarInven card) {}
    virtual void OnAvatarUpgradeSuccessToFaild(int first_idx, int last_idx, int exp) {}
    virtual void OnAvatarUpgradeFaild() {}

    // Names, texts and passes.
    virtual void OnUserChartsFirstExc(int chartidx, std::string nick, int rp) {}
    virtual void OnNickChangeSuccess(std::string nick) {}
    virtual void OnNickChangeFaild() {}
    virtual void OnLanguageInterfaceSuccess(LanguageTable texts) {}
    virtual void OnLanguageInterfaceFaild() {}
    virtual void OnLanguageAvatarSuccess(LanguageTable texts) {}
    virtual void OnLanguageAvatarFaild() {}
    virtual void OnLanguageStorySuccess(LanguageTable texts) {}
    virtual void OnLanguageStoryFaild() {}
    virtual void OnBuyFreeSongSuccess(int zd, std::string freestart, std::string freesong) {}
    virtual void OnBuyFreeSongFaild() {}
    virtual void OnBuyFreeChartSuccess(int zd, std::string freestart, std::string freechart) {}
    virtual void OnBuyFreeChartFaild() {}
    virtual void OnLanguageItemListSuccess() {}
    virtual void OnLanguageItemListFaild() {}

    // Guests and linked services.
    virtual void OnGuestLoginSuccess(std::string nick, int first_rp, int rp, int up_play, int up_win, int zd, int form,
                                     std::string uuid, int score, int user_avatar, int rank, int playcount,
                                     double playtime, int fullcombocount, int completion, int ticket, ConfigMap config,
                                     std::vector<sConfigGrade> grades, std::vector<sMyChartInfo> myCharts,
                                     std::vector<sAvatarInven> inventory, std::vector<sNotice> notices) {}
    virtual void OnGuestLoginFaild(bool email, bool nick) {}
    virtual void OnGuestLoginFaild() {}
    virtual void OnGuestLoginBlock() {}
    virtual void OnAddSNSSuccess() {}
    virtual void OnAddSNSFaild() {}
    virtual void OnAddSNSFacebookFaild() {}
    virtual void OnAddSNSTwitterFaild() {}
    virtual void OnAddSNSAppleFaild() {}
    virtual void OnAddSNSGoogleFaild() {}
    virtual void OnDelSNSSuccess() {}
    virtual void OnDelSNSFaild() {}

    // The server's clock and the play history, which is the JSON text of {"charts": ...}.
    virtual void OnPingSuccess() {}
    virtual void OnMyPlayChartsSuccess(std::string history) {}
    virtual void OnMyPlayChartsFaild() {}

    /// The request is over and none of the handlers above will be raised for it: no reply, a reply that is not JSON,
    /// one that started a re-login (but to a result, which goes again after it), or a refusal that has no handler of
    /// its own. `request` is one of Commands.h.
    /// A screen that is already being replaced by the title does not hear of it.
    virtual void OnRequestUnanswered(std::string_view request) {}

    /// Whether this screen is in a matching or a battle, which alone keep the battle socket. The manager closes the
    /// socket and forgets its address as soon as the screen that hears the server is in neither.
    virtual bool holdsBattle() const { return false; }

    /// Whether this screen rides out a request that gets no answer, as a play does: the server counts as lost only once
    /// it has answered nothing for longer than it waits itself for a silent player.
    virtual bool ridesOutOutages() const { return false; }
    /// Such a screen waits no longer for one request either, even while others are answered: this request, but a
    /// result, has gone that long without an answer, and goes no further.
    virtual void OnRequestOverdue(std::string_view request) { OnRequestUnanswered(request); }
};

}  // namespace orbit

#pragma GCC diagnostic pop
