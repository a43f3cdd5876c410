#pragma once

/// The plain values that the server's replies are read into. Each field is named after its JSON key.

#include <map>
#include <string>
#include <vector>

namespace orbit {

using ConfigMap = std::map<std::string, std::string>;
using LanguageTable = std::map<int, std::string>;

/// An avatar card that the player owns.
struct sAvatarInven {
    int idx = 0;         // inventory id
    int avatar_idx = 0;  // catalogue index
    int plugin_idx = 0;
    int grade = 0;  // 0 to 3
    bool plus = false;
    int invenExp = 0;
    std::string expired;
    bool socket = false;  // "edsocket" in some replies, "exsocket" in the others
    bool hologram = false;
    int synthpoint = 0;

    bool operator==(const sAvatarInven&) const = default;
};

/// The signed-in player. Dates are the server's, as "%Y-%m-%d %H:%M:%S".
struct sUserInfo {
    std::string nick;
    int first_rp = 0;  // the rating that the tier is taken from
    int rp = 0;        // negative while unranked
    int up_play = 0;   // games of the running promotion series
    int up_win = 0;    // and its wins
    int zd = 0;        // the paid currency
    int form = 0;      // the free currency
    int rank = 0;      // negative when there is none
    int playcount = 0;
    double playtime = 0;  // seconds
    int fullcombocount = 0;
    int completion = 0;
    int score = 0;
    int user_avatar = 0;  // inventory id of the equipped card
    int ticket = 0;
    int win = 0;
    int lose = 0;
    int noteNum = 0;  // total notes of the chart being played
    std::string nowday;
    std::string freestart;  // start of the pass bought last
    std::string freesong;   // end of the all-songs pass
    std::string freechart;  // end of the all-charts pass
    std::vector<sAvatarInven> avatar_inven;
    bool facebook = false;
    bool twitter = false;
    bool apple = false;
    bool google = false;

    bool operator==(const sUserInfo&) const = default;
};

/// The opponent of a battle.
struct sOtherUserInfo {
    std::string nick;
    int rp = 0;
    int first_rp = 0;
    int chartidx = 0;
    int avatar_idx = 0;
    int grade = 0;
    int totalnote = 0;
    bool plus = false;

    bool operator==(const sOtherUserInfo&) const = default;
};

/// The player's best result on a chart.
struct sMyRank {
    int perfect = 0;
    int great = 0;
    int good = 0;
    int miss = 0;
    int score = 0;
    float rate = 0;  // accuracy in percent
    int rank = 0;    // 0 without a record

    bool operator==(const sMyRank&) const = default;
};

struct sChartInfo {
    std::string creater = "test";
    std::string chaeboname = "chaeboName";
    int level = 2;
    std::string levelname = "core";
    int bpm = 100;
    int beat = 4;
    int beatvalue = 2;
    int offset = 0;  // milliseconds
    int chartidx = 10101;
    int point = 100;        // unlock price
    std::string first_exc;  // who cleared it first
    int first_exc_exp = 0;  // and that player's rank points
    int good = 0;           // likes
    int lose = 0;           // dislikes
    bool iszd = false;      // priced in ZD, else in Form
    int if_per = 0;         // the chart that must be paid first; 0 or less for none
    int if_rank = 0;
    int if_avatar = 0;
    int if_playcount = 0;
    int if_rp = 0;
    int if_rankcount = 0;
    std::string if_start;
    std::string if_end;
    int chart_playcount = 0;
    sMyRank my;

    bool operator==(const sChartInfo&) const = default;
};

struct sSongInfo {
    std::string name = "Desktop";
    std::string artist = "Unknown Artist";
    std::string genre = "Elect";
    float total = 0;  // seconds
    std::string file;
    std::string tag;
    std::vector<sChartInfo> charts;

    bool operator==(const sSongInfo&) const = default;
};

/// A chart that the player has paid towards.
struct sMyChartInfo {
    int chart_idx = 0;
    int point = 0;  // paid so far
    int reserved = 0;

    bool operator==(const sMyChartInfo&) const = default;
};

struct sChartNoteInfo {
    int beatposition = 0;
    int beatvalue = 0;
    int changebpm = 0;
    int linecheck = 0;
    int line = 0;
    int linelong = 0;
    int mybpm = 0;
    float offset = 0;
    float speed = 0;
    int stop = 0;
    int subbeatnum = 0;
    int subbeatposition = 0;
    float time = 0;

    bool operator==(const sChartNoteInfo&) const = default;
};

/// One row of a ranking.
struct sRankDataInfo {
    std::string nick;
    int score = 0;
    int exp = 0;
    float rate = 0;
    int rank = 0;
    int avataridx = 0;
    int grade = 0;

    bool operator==(const sRankDataInfo&) const = default;
};

/// One row of the rank-tier table.
struct sConfigGrade {
    std::string gradename;
    int value = 0;      // tier level, from 1
    int semigrade = 0;  // sub-steps of the tier
    std::string imageurl;

    bool operator==(const sConfigGrade&) const = default;
};

struct sNotice {
    std::string imageUrl;
    std::string url;
    int target = 0;

    bool operator==(const sNotice&) const = default;
};

/// An avatar of the server's catalogue. The three text ids are those of the avatar language table.
struct sAvatar {
    int idx = 0;
    int name_idx = 0;
    int max_exp = 0;
    int add_exp = 0;
    bool exp_ticket = false;
    bool plus = false;
    int gotcha = 0;  // weight in the generator's draw, in parts of 100000
    int synthesis = 0;
    int max_grade = 0;
    bool complete = false;
    int information_idx = 0;
    int explain_idx = 0;
    bool enable = false;

    bool operator==(const sAvatar&) const = default;
};

struct sPlugin {
    int idx = 0;
    std::string name;
    int ability_type = 0;
    int value = 0;
    int value2 = 0;
    std::string description;

    bool operator==(const sPlugin&) const = default;
};

/// A shop item. The two text ids are those of the item language table.
struct sItemInfo {
    int idx = 0;
    int name_idx = 0;
    int information_idx = 0;
    int category = 0;
    std::string filename;  // stem of its picture
    bool iszd = false;
    int price = 0;

    bool operator==(const sItemInfo&) const = default;
};

/// One side's result of a battle.
struct sMatingEndData {
    int perfect = 0;
    int great = 0;
    int good = 0;
    int miss = 0;
    int combo = 0;
    int score = 0;
    int max_score = 0;
    float rate = 0;
    int first_rp = 0;
    int rp = 0;
    int up_play = 0;
    int up_win = 0;
    int addrp = 0;
    bool first_exc = false;  // this side took the chart's first clear
    int addform = 0;
    int addoperation = 0;
    int exp = 0;
    int chartidx = 0;

    bool operator==(const sMatingEndData&) const = default;
};

}  // namespace orbit
