#pragma once

#include <optional>
#include <string>
#include <vector>

#include "repository/Records.h"
#include "template/Singleton.h"

namespace orbit {

/// The data store of the running game: the device's identity and everything the server has told us.
//
/// Getters return copies, so that no caller holds a reference into a list that the next reply replaces. A look-up
/// takes the first match and gives a default record when there is none; an update that finds nothing changes nothing.
/// Main thread only.
class CInfoRepository : public KSingleton<CInfoRepository> {
public:
    CInfoRepository();
    virtual ~CInfoRepository();

    // The account. Both setters rewrite the identity file.
    void SetUUID(const std::string& uuid);
    std::string GetUUID() const { return m_uuid; }
    void SetGuest(bool guest);
    bool GetGuest() const { return m_guest; }

    // The device.
    void SetToken(const std::string& token) { m_token = token; }
    std::string GetToken() const { return m_token; }
    void SetOS(const std::string& os) { m_os = os; }
    std::string GetOS() const { return m_os; }
    void SetVersion(const std::string& version) { m_version = version; }
    std::string GetVersion() const { return m_version; }
    void SetLocation(const std::string& languageCode) { m_location = languageCode; }
    std::string GetLocation() const { return m_location; }
    void SetPackage(const std::string& package) { m_package = package; }
    std::string GetPackage() const { return m_package; }
    void SetDisplayCountry(const std::string& country) { m_displayCountry = country; }
    std::string GetDisplayCountry() const { return m_displayCountry; }
    void SetCountry(const std::string& country) { m_country = country; }
    std::string GetCountry() const { return m_country; }
    void SetDisplayLanguage(const std::string& language) { m_displayLanguage = language; }
    std::string GetDisplayLanguage() const { return m_displayLanguage; }
    void SetDisplayName(const std::string& name) { m_displayName = name; }
    std::string GetDisplayName() const { return m_displayName; }

    // Push messages wait here until music selection shows them, oldest first.
    void AddPushText(const std::string& text) { m_pushTexts.push_back(text); }
    std::vector<std::string> GetPushTexts() const { return m_pushTexts; }
    std::optional<std::string> TakePushText();

    // The player. SetUserInfo overwrites every field but the note count.
    void SetUserInfo(const std::string& nick, int first_rp, int rp, int up_play, int up_win, int zd, int form,
                     int score, int user_avatar, int rank, int playcount, double playtime, int fullcombocount,
                     int completion, int ticket, int win, int lose, const std::string& nowday,
                     const std::string& freestart, const std::string& freesong, const std::string& freechart,
                     const std::vector<sAvatarInven>& avatar_inven, bool facebook, bool twitter, bool apple,
                     bool google);
    sUserInfo GetUserInfo() const { return m_user; }
    void SetUserInfoNick(const std::string& nick) { m_user.nick = nick; }
    void SetUserInfoFirstExp(int firstRp) { m_user.first_rp = firstRp; }
    void SetUserInfoExp(int rp) { m_user.rp = rp; }
    void SetUserInfoUpPlay(int plays) { m_user.up_play = plays; }
    void SetUserInfoUpWin(int wins) { m_user.up_win = wins; }
    void SetUserInfoZD(int zd) { m_user.zd = zd; }
    void SetUserInfoForm(int form) { m_user.form = form; }
    void SetUserInfoRank(int rank) { m_user.rank = rank; }
    void SetUserInfoPlayCount(int count) { m_user.playcount = count; }
    void SetUserInfoPlayTime(double seconds) { m_user.playtime = seconds; }
    void SetUserInfoFullComboCount(int count) { m_user.fullcombocount = count; }
    void SetUserInfoCompletion(int count) { m_user.completion = count; }
    void SetUserInfoScore(int score) { m_user.score = score; }
    void AddUserInfoScore(int score);
    void SetUserInfoAvatarInvenIdx(int invenIdx) { m_user.user_avatar = invenIdx; }
    void setUserNoteNum(int notes) { m_user.noteNum = notes; }
    void SetUserInfoNowDay(const std::string& date) { m_user.nowday = date; }
    void SetUserInfoFreeStart(const std::string& date) { m_user.freestart = date; }
    void SetUserInfoFreeSong(const std::string& date) { m_user.freesong = date; }
    void SetUserInfoFreeChart(const std::string& date) { m_user.freechart = date; }
    void SetUserInfoFacebook(bool linked) { m_user.facebook = linked; }
    void SetUserInfoTwitter(bool linked) { m_user.twitter = linked; }
    void SetUserInfoApple(bool linked) { m_user.apple = linked; }
    void SetUserInfoGoogle(bool linked) { m_user.google = linked; }

    // The player's cards, by inventory id.
    void AddUserInfoAvatarInven(const sAvatarInven& card) { m_user.avatar_inven.push_back(card); }
    void DelUserInfoAvatarInven(int idx);
    void DelUserInfoAvatarLast();
    sAvatarInven GetAvatarFromInven(int idx) const;
    sAvatarInven GetEquippedAvatar() const { return GetAvatarFromInven(m_user.user_avatar); }
    int GetAvatarInvenExp(int idx) const { return GetAvatarFromInven(idx).invenExp; }
    int GetUserInfoAvatarInvenExp(int idx) const { return GetAvatarInvenExp(idx); }
    void SetAvatarInvenExp(int idx, int exp);
    void SetUserInfoAvatarInvenExp(int idx, int exp) { SetAvatarInvenExp(idx, exp); }

    // The opponent.
    void SetOtherUserInfo(const sOtherUserInfo& opponent) { m_otherUser = opponent; }
    sOtherUserInfo GetOtherUserInfo() const { return m_otherUser; }

    // Songs and charts.
    void SetSongs(const sSongInfo& song) { m_songs.push_back(song); }
    void DelSongsList() { m_songs.clear(); }
    std::vector<sSongInfo> GetSongList() const { return m_songs; }
    sSongInfo GetSong(const std::string& name) const;
    sSongInfo GetSong(const std::string& name, const std::string& artist, int seconds) const;
    sSongInfo GetSongInfoFromChartId(int chartidx) const;
    sChartInfo GetChartInfo(int chartidx) const;
    /// Replaces the best result unless the stored one has the higher rate.
    void SetChartMyRankData(int chartidx, int perfect, int great, int good, int miss, int score, float rate, int rank);
    void SetChartGoodLoseData(int chartidx, int good, int lose);
    void SetChartFirstExp(int chartidx, const std::string& nick, int rp);
    void AddChartPlayCount(int chartidx);
    void setPlayChartInfo(const sChartInfo& chart) { m_playChart = chart; }
    sChartInfo getPlayChartInfo() const { return m_playChart; }

    // Charts paid towards. `point` is the whole amount paid so far.
    void AddMyChartsInfo(int chartidx, int point);
    std::vector<sMyChartInfo> GetMyChartInfo() const { return m_myCharts; }
    void DelMyChartsList() { m_myCharts.clear(); }

    // Favourite songs, by name.
    void AddSongsFavorites(const std::string& name) { m_favorites.push_back(name); }
    void DelSongsFavorites(const std::string& name);
    std::vector<std::string> GetSongsFavorites() const { return m_favorites; }
    void DelFavList() { m_favorites.clear(); }

    // The server's configuration. Asking for a missing key adds it, empty; as a number that reads 0.
    void SetConfig(const std::string& key, const std::string& value) { m_config[key] = value; }
    std::string GetConfig(const std::string& key) { return m_config[key]; }
    int GetConfigInt(const std::string& key);
    float GetConfigFloat(const std::string& key);
    ConfigMap GetConfigList() const { return m_config; }
    void DelConfigList() { m_config.clear(); }

    // Rank tiers.
    void AddConfigGradeData(const sConfigGrade& row) { m_grades.push_back(row); }
    void DelConfigGradeList() { m_grades.clear(); }
    std::vector<sConfigGrade> GetConfigGradeData() const { return m_grades; }
    /// The tier that holds the rating. The sub-step counts down to 1 towards the tier's top; it is not written for a
    /// negative rating or an empty table, which give the row "Unranked".
    sConfigGrade getGradeData(int rating, int& subStep) const;

    // The avatar catalogue and its plug-ins.
    void AddAvatar(const sAvatar& avatar) { m_avatars.push_back(avatar); }
    void DelAvatarList() { m_avatars.clear(); }
    std::vector<sAvatar> GetAvatarList() const { return m_avatars; }
    sAvatar GetAvatar(int idx) const;
    void AddPlugin(const sPlugin& plugin) { m_plugins.push_back(plugin); }
    std::vector<sPlugin> GetPluginList() const { return m_plugins; }
    sPlugin GetPlugin(int idx) const;

    // Notices and shop items.
    void AddNotice(const std::string& imageUrl, const std::string& url, int target);
    std::vector<sNotice> GetNoticeList() const { return m_notices; }
    void DelNoticeList() { m_notices.clear(); }
    void setItemInfo(const std::vector<sItemInfo>& items) { m_items = items; }
    std::vector<sItemInfo> getItemInfoList() const { return m_items; }

    // Language tables. A missing id gives the empty text; values take the places of "#var", in order.
    void setLanguage(const LanguageTable& table) { m_interfaceTexts = table; }
    void setLanguageAvatar(const LanguageTable& table) { m_avatarTexts = table; }
    void setLanguageStory(const LanguageTable& table) { m_storyTexts = table; }
    void setLanguageItem(const LanguageTable& table) { m_itemTexts = table; }
    std::string getLanguageID(int id) const;
    std::string getLanguageID(int id, int value) const;
    std::string getLanguageID(int id, const std::string& value) const;
    std::string getLanguageID(int id, const std::string& first, const std::string& second) const;
    std::string getLanguageAvatarID(int id) const;
    std::string getLanguageStoryID(int id) const;
    std::string getLanguageItemID(int id) const;
    LanguageTable getLanguageList() const { return m_interfaceTexts; }
    LanguageTable getLanguageAvatarList() const { return m_avatarTexts; }
    LanguageTable getLanguageStoryList() const { return m_storyTexts; }
    LanguageTable getLanguageItemList() const { return m_itemTexts; }
    bool checkLanguageList() const { return !m_interfaceTexts.empty(); }
    bool checkLanguageAvatarList() const { return !m_avatarTexts.empty(); }
    bool checkLanguageStoryList() const { return !m_storyTexts.empty(); }
    bool checkLanguageItemList() const { return !m_itemTexts.empty(); }

private:
    void loadIdentity();
    void saveIdentity() const;

    std::string m_uuid;
    std::string m_token;
    std::string m_os;
    std::string m_version;
    std::string m_location;
    std::string m_package;
    std::string m_displayCountry;
    std::string m_country;
    std::string m_displayLanguage;
    std::string m_displayName;
    sUserInfo m_user;
    sOtherUserInfo m_otherUser;
    std::vector<std::string> m_favorites;
    std::vector<sMyChartInfo> m_myCharts;
    sChartInfo m_playChart;
    bool m_guest = false;
    std::vector<sSongInfo> m_songs;
    ConfigMap m_config;
    std::vector<sConfigGrade> m_grades;
    std::vector<sAvatar> m_avatars;
    std::vector<sPlugin> m_plugins;
    std::vector<sNotice> m_notices;
    LanguageTable m_interfaceTexts;
    LanguageTable m_avatarTexts;
    LanguageTable m_storyTexts;
    LanguageTable m_itemTexts;
    std::vector<sItemInfo> m_items;
    std::vector<std::string> m_pushTexts;
};

/// Short for CInfoRepository::get().
inline CInfoRepository& repository() { return *CInfoRepository::get(); }

}  // namespace orbit
