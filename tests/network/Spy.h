/*
 * Turns the calls of a network delegate into text, so that a test can compare what was raised, and
 * in which order, with one string. The overrides pass their own name and arguments to note(),
 * which appends to m_heard, and show() decides how an argument looks. Arguments without stream
 * output are also copied into m_arguments, where all() and last() find them by type. take()
 * empties the text but leaves those copies, so the two do not stay in step. Two flags let a test
 * choose how the object answers for a screen.
 */
#pragma once

#include <any>
#include <sstream>
#include <utility>

#include "network/NetworkDelegate.h"

namespace orbit::test {

/// Writes down each handler that is raised as a line of its name and arguments. A list shows as its length, a record
/// as "{}", a null pointer as "none"; all<T>() has their contents.
class Spy : public CNetworkDelegate {
public:
    /// The lines since the last call, joined by "; ".
    std::string take() { return std::exchange(m_heard, {}); }
    // Searches the lines not yet taken and leaves them in place. It is a plain substring search,
    // so "OnAvatarUpgradeSuccess" is also found when only OnAvatarUpgradeSuccessToFaild was
    // raised.
    bool hasHeard(const std::string& text) const { return m_heard.find(text) != std::string::npos; }

    /// The arguments of that type so far, oldest first.
    template <class T>
    std::vector<T> all() const {
        std::vector<T> found;
        // The pointer form of any_cast gives null for another type instead of throwing, and it
        // matches the exact type only. A list is therefore found as std::vector<sAvatarInven>,
        // never through all<sAvatarInven>(). Types that can be streamed, such as int or
        // std::string, are not stored and give an empty result.
        for (const std::any& argument : m_arguments)
            if (const T* value = std::any_cast<T>(&argument)) found.push_back(*value);
        return found;
    }

    template <class T>
    T last() const {
        // With nothing of that type stored, size() - 1 wraps round to the largest index and at()
        // throws std::out_of_range, where back() would be undefined. The value may belong to a
        // line that take() has already handed out.
        return all<T>().at(all<T>().size() - 1);
    }

    /// False once the screen has left its matching or battle, as when the player plays alone or another screen follows.
    void holdBattle(bool holds) { m_holdsBattle = holds; }
    bool holdsBattle() const override { return m_holdsBattle; }

    /// As the play does.
    void rideOutOutages(bool rides) { m_ridesOutOutages = rides; }
    bool ridesOutOutages() const override { return m_ridesOutOutages; }

private:
    // __func__ has to be read in the override itself, since inside note() it would name note.
    // Being private does not keep the handlers from being called through the base class, as access
    // goes by the static type.
    void OnRsaKey(std::string pem) override { note(__func__, pem); }
    void OnLoginSuccess(std::string nick, int first_rp, int rp, int up_play, int up_win, int zd, int form,
                        std::string uuid, int score, int user_avatar, int rank, int playcount, double playtime,
                        int fullcombocount, int completion, int ticket, ConfigMap config,
                        std::vector<sConfigGrade> grades, std::vector<sMyChartInfo> myCharts,
                        std::vector<sAvatarInven> inventory, std::vector<sNotice> notices, bool facebook, bool twitter,
                        bool apple, bool google) override {
        // Arguments are written in the order of the parameters, and tests match on that order. The
        // four flags at the end show as 1 or 0.
        note(__func__, nick, first_rp, rp, up_play, up_win, zd, form, uuid, score, user_avatar, rank, playcount,
             playtime, fullcombocount, completion, ticket, config, grades, myCharts, inventory, notices, facebook,
             twitter, apple, google);
    }
    void OnLoginFaild() override { note(__func__); }
    // Same order as OnLoginSuccess but without the uuid between form and score, so the words after
    // form stand one place earlier.
    void OnQuickSuccess(std::string nick, int first_rp, int rp, int up_play, int up_win, int zd, int form, int score,
                        int user_avatar, int rank, int playcount, double playtime, int fullcombocount, int completion,
                        int ticket, ConfigMap config, std::vector<sConfigGrade> grades,
                        std::vector<sMyChartInfo> myCharts, std::vector<sAvatarInven> inventory,
                        std::vector<sNotice> notices, bool facebook, bool twitter, bool apple, bool google) override {
        note(__func__, nick, first_rp, rp, up_play, up_win, zd, form, score, user_avatar, rank, playcount, playtime,
             fullcombocount, completion, ticket, config, grades, myCharts, inventory, notices, facebook, twitter, apple,
             google);
    }
    void OnLoginBlock() override { note(__func__); }
    void OnQuickFaild() override { note(__func__); }
    void OnQuickBlock() override { note(__func__); }
    void OnJoinSuccess() override { note(__func__); }
    // Facebook taken and the other two not would read "OnJoinFacebookFaild 1 0 0" if the first
    // flag is true; the order is that of the parameters.
    void OnJoinFacebookFaild(bool facebook, bool nick, bool email) override { note(__func__, facebook, nick, email); }
    void OnJoinTwitterFaild(bool twitter, bool nick, bool email) override { note(__func__, twitter, nick, email); }
    void OnJoinAppleFaild(bool apple, bool nick, bool email) override { note(__func__, apple, nick, email); }
    void OnJoinGoogleFaild(bool google, bool nick, bool email) override { note(__func__, google, nick, email); }
    // Without arguments the line is the bare name, as the fold in note() has nothing to expand.
    void OnNickCheckYES() override { note(__func__); }
    void OnNickCheckNO() override { note(__func__); }
    void OnNickFaild() override { note(__func__); }
    void OnEmailCheckYES() override { note(__func__); }
    void OnEmailCheckNO() override { note(__func__); }
    void OnEmailCheckFaild() override { note(__func__); }
    void OnSongsListSuccess(std::vector<sSongInfo> songs) override { note(__func__, songs); }
    void OnSongsListFaild() override { note(__func__); }
    void OnChartsSuccess(int playcount, std::vector<sChartNoteInfo> notes) override {
        // A playcount of 7 with three notes reads "OnChartsSuccess 7 [3]"; the notes themselves
        // come from all().
        note(__func__, playcount, notes);
    }
    void OnChartsFaild() override { note(__func__); }
    void OnChartsAddZDSuccess(int chartidx, int balance, int paidSoFar) override {
        note(__func__, chartidx, balance, paidSoFar);
    }
    void OnChartsAddZDFaild() override { note(__func__); }
    void OnChartsRankSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) override {
        // count is the number passed in, while the bracket shows how many rows really came: 50
        // with two rows ends in "50 [2]".
        note(__func__, chartidx, my, count, rows);
    }
    void OnChartsRankFaild() override { note(__func__); }
    void OnChartsRankSingleSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) override {
        note(__func__, chartidx, my, count, rows);
    }
    void OnChartsRankSingleFaild() override { note(__func__); }
    void OnChartsRankMultiSuccess(int chartidx, sMyRank my, int count, std::vector<sRankDataInfo> rows) override {
        note(__func__, chartidx, my, count, rows);
    }
    void OnChartsRankMultiFaild() override { note(__func__); }
    void OnChartsGoodSuccess(int chartidx, int good, int lose) override { note(__func__, chartidx, good, lose); }
    void OnChartsGoodFaild() override { note(__func__); }
    void OnChartsLoseSuccess(int chartidx, int good, int lose) override { note(__func__, chartidx, good, lose); }
    void OnChartsLoseFaild() override { note(__func__); }
    void OnGameEndSuccess(bool firstClear, int addoperation, int addform, int perfect, int great, int good, int miss,
                          int score, int maxscore, float rate, int combo, sAvatarInven* awarded) override {
        // A null awarded shows as "none". Otherwise the record it points to is copied, so the
        // pointer need not outlive the call.
        note(__func__, firstClear, addoperation, addform, perfect, great, good, miss, score, maxscore, rate, combo,
             awarded);
    }
    void OnGameEndFaild() override { note(__func__); }
    void OnGamePlaySuccess(int totalnote) override { note(__func__, totalnote); }
    void OnGamePlayFaild() override { note(__func__); }
    void OnGamePlayMatingSuccess() override { note(__func__); }
    void OnGamePlayMatingFaild() override { note(__func__); }
    void OnGamePlayMatingLoginSuccess() override { note(__func__); }
    void OnGamePlayMatingLoginFaild() override { note(__func__); }
    void OnGamePlayMatingPing() override { note(__func__); }
    void OnGamePlayMatingCancelSuccess() override { note(__func__); }
    void OnGamePlayMatingCancelFaild() override { note(__func__); }
    void OnGamePlayMatingGameStart(std::string nick, int rp, int first_rp, int chartidx, int avatar_idx, int grade,
                                   bool plus, int totalnote) override {
        note(__func__, nick, rp, first_rp, chartidx, avatar_idx, grade, plus, totalnote);
    }
    void OnGamePlayMatingGameData(int perfect, int great, int good, int miss, int combo, float playtime) override {
        note(__func__, perfect, great, good, miss, combo, playtime);
    }
    void OnGamePlayMatingGameScore(bool win, sMatingEndData mine, sMatingEndData rival,
                                   sAvatarInven* awarded) override {
        // mine is stored before rival, so for a single call all<sMatingEndData>() has mine at
        // index 0 and rival at 1, and last() gives the rival's.
        note(__func__, win, mine, rival, awarded);
    }
    void OnGamePlayMatingLoadingData(float persent) override { note(__func__, persent); }
    void OnGamePlayMatingLoadingFinish() override { note(__func__); }
    void OnGamePlayMatingLoadingFaild() override { note(__func__); }
    void OnShopFormSuccess(int zd, int form) override { note(__func__, zd, form); }
    void OnShopFormFaild() override { note(__func__); }
    void OnAvatarInvenListSuccess(std::vector<sAvatarInven> cards) override { note(__func__, cards); }
    void OnAvatarInvenListFaild() override { note(__func__); }
    void OnAvatarPluginListSuccess(std::vector<sPlugin> plugins) override { note(__func__, plugins); }
    void OnAvatarPluginListFaild() override { note(__func__); }
    void OnAvatarListSuccess(std::vector<sAvatar> avatars) override { note(__func__, avatars); }
    void OnAvatarListFaild() override { note(__func__); }
    void OnAvatarChangeSuccess(int invenIdx) override { note(__func__, invenIdx); }
    void OnAvatarChangeFaild() override { note(__func__); }
    void OnAvatarBuySuccess(std::vector<sAvatarInven> reel, sAvatarInven obtained, int form) override {
        // The reel is stored as one list and obtained as one record, so last<sAvatarInven>() is
        // the obtained card and not one from the reel.
        note(__func__, reel, obtained, form);
    }
    void OnAvatarBuyFaild() override { note(__func__); }
    void OnAvatarReBuySuccess(sAvatarInven obtained, int zd) override { note(__func__, obtained, zd); }
    void OnAvatarReBuyFaild() override { note(__func__); }
    void OnAvatarUpgradeSuccess(bool success, sAvatarInven card) override { note(__func__, success, card); }
    void OnAvatarUpgradeSuccessToFaild(int first_idx, int last_idx, int exp) override {
        note(__func__, first_idx, last_idx, exp);
    }
    void OnAvatarUpgradeFaild() override { note(__func__); }
    // Strings go in without quotes. An empty nick leaves only a space after the name, and a nick
    // with a space looks like two arguments.
    void OnNickChangeSuccess(std::string nick) override { note(__func__, nick); }
    void OnNickChangeFaild() override { note(__func__); }
    void OnLanguageInterfaceSuccess(LanguageTable texts) override { note(__func__, texts); }
    void OnLanguageInterfaceFaild() override { note(__func__); }
    void OnLanguageAvatarSuccess(LanguageTable texts) override { note(__func__, texts); }
    void OnLanguageAvatarFaild() override { note(__func__); }
    void OnLanguageStorySuccess(LanguageTable texts) override { note(__func__, texts); }
    void OnLanguageStoryFaild() override { note(__func__); }
    void OnBuyFreeSongSuccess(int zd, std::string freestart, std::string freesong) override {
        note(__func__, zd, freestart, freesong);
    }
    void OnBuyFreeSongFaild() override { note(__func__); }
    void OnBuyFreeChartSuccess(int zd, std::string freestart, std::string freechart) override {
        note(__func__, zd, freestart, freechart);
    }
    void OnBuyFreeChartFaild() override { note(__func__); }
    void OnLanguageItemListSuccess() override { note(__func__); }
    void OnLanguageItemListFaild() override { note(__func__); }
    void OnGuestLoginSuccess(std::string nick, int first_rp, int rp, int up_play, int up_win, int zd, int form,
                             std::string uuid, int score, int user_avatar, int rank, int playcount, double playtime,
                             int fullcombocount, int completion, int ticket, ConfigMap config,
                             std::vector<sConfigGrade> grades, std::vector<sMyChartInfo> myCharts,
                             std::vector<sAvatarInven> inventory, std::vector<sNotice> notices) override {
        // Carries the uuid as OnLoginSuccess does, but ends with the notices, with no flags for
        // linked services.
        note(__func__, nick, first_rp, rp, up_play, up_win, zd, form, uuid, score, user_avatar, rank, playcount,
             playtime, fullcombocount, completion, ticket, config, grades, myCharts, inventory, notices);
    }
    // Shares its name with the overload below, and __func__ holds no signature. Only the two flags
    // tell them apart: "OnGuestLoginFaild 1 0" against the bare name.
    void OnGuestLoginFaild(bool email, bool nick) override { note(__func__, email, nick); }
    void OnGuestLoginFaild() override { note(__func__); }
    void OnGuestLoginBlock() override { note(__func__); }
    void OnAddSNSSuccess() override { note(__func__); }
    void OnAddSNSFaild() override { note(__func__); }
    void OnAddSNSFacebookFaild() override { note(__func__); }
    void OnAddSNSTwitterFaild() override { note(__func__); }
    void OnAddSNSAppleFaild() override { note(__func__); }
    void OnAddSNSGoogleFaild() override { note(__func__); }
    void OnDelSNSSuccess() override { note(__func__); }
    void OnDelSNSFaild() override { note(__func__); }
    void OnPingSuccess() override { note(__func__); }
    void OnMyPlayChartsSuccess(std::string history) override { note(__func__, history); }
    void OnMyPlayChartsFaild() override { note(__func__); }
    // The view is written out as text at once, so nothing here refers to the caller's characters
    // afterwards.
    void OnRequestUnanswered(std::string_view request) override { note(__func__, request); }

    template <class... Arguments>
    void note(const char* handler, const Arguments&... arguments) {
        // The separator goes in front of each line but the first since take(), so the text never
        // starts or ends with one: two calls give "OnRsaKey K; OnPingSuccess". Each argument then
        // follows from left to right with a space before it.
        m_heard += (m_heard.empty() ? "" : "; ") + std::string(handler);
        ((m_heard += " " + show(arguments)), ...);
    }

    template <class T>
    std::string show(const T& argument) {
        // Pointers have to be caught first: a pointer can be streamed too, and would show as an
        // address that differs from run to run.
        if constexpr (std::is_pointer_v<T>) {
            return argument ? show(*argument) : "none";
        } else if constexpr (requires(std::ostream & out) { out << argument; }) {
            // Default stream formatting applies, so a float or double keeps six significant
            // digits: 87.5 stays "87.5", but 1234567.0 becomes "1.23457e+06".
            return (std::ostringstream() << argument).str();
        } else {
            // Stores a copy, since the argument itself ends with the handler's call. T is the
            // plain type without const or reference, which is what all<T>() has to ask for.
            m_arguments.emplace_back(argument);
            // Strings are ranges as well, but they were streamed above and never show as a length.
            if constexpr (std::ranges::range<T>) return "[" + std::to_string(argument.size()) + "]";
            return "{}";
        }
    }

    std::string m_heard;
    // Grows for the life of the object, as nothing here clears it.
    std::vector<std::any> m_arguments;
    // True from the start, so a spy counts as still in its battle until a test says otherwise.
    bool m_holdsBattle = true;
    // False from the start; a test that stands in for a play has to switch it on.
    bool m_ridesOutOutages = false;
};

}  // namespace orbit::test
