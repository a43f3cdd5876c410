/*
 * Turns the parsed JSON of the server's replies into the plain records that the repository and the
 * listeners use. The readers copy members by key, and nested records come from one reader calling
 * another: a song reads its charts, a chart reads a play result, and a user reads the cards owned.
 * They keep no state, so they may run in any order, and those that take just an object can be
 * handed to readList() for a whole array. A key must match the server's spelling exactly, because
 * a wrong one gives zero or empty text, not an error.
 */
#include "network/Readers.h"

#include <algorithm>
#include <limits>

namespace orbit::wire {
namespace {

using json::flag;
using json::integer;
using json::number;
using json::text;

// The initialisers must follow the order in which sChartInfo declares its members, as C++
// requires; the same holds for the other records here. The nested object "my" spells its count of
// perfects "prfect", hence the key passed to readResult(). The chart's "point" is the price that
// isPaidInFull() compares with the amount paid.
sChartInfo readChart(const Json::Value& object) {
    return {.creater = text(object, "creater"),
            .chaeboname = text(object, "chaeboname"),
            .level = integer(object, "level"),
            .levelname = text(object, "levelname"),
            .bpm = integer(object, "bpm"),
            .beat = integer(object, "beat"),
            .beatvalue = integer(object, "beatvalue"),
            .offset = integer(object, "offset"),
            .chartidx = integer(object, "chartidx"),
            .point = integer(object, "point"),
            .first_exc = text(object, "first_exc"),
            .first_exc_exp = integer(object, "first_exc_exp"),
            .good = integer(object, "good"),
            .lose = integer(object, "lose"),
            .iszd = flag(object, "iszd"),
            .if_per = integer(object, "if_per"),
            .if_rank = integer(object, "if_rank"),
            .if_avatar = integer(object, "if_avatar"),
            .if_playcount = integer(object, "if_playcount"),
            .if_rp = integer(object, "if_rp"),
            .if_rankcount = integer(object, "if_rankcount"),
            .if_start = text(object, "if_start"),
            .if_end = text(object, "if_end"),
            .chart_playcount = integer(object, "chart_playcount"),
            .my = readResult(json::member(object, "my"), "prfect")};
}

// Common to owned and new cards, whose replies differ only in the key of the socket flag. With the
// wrong key a card that has a socket would read as one without.
sAvatarInven readCard(const Json::Value& object, std::string_view socketKey) {
    return {.idx = integer(object, "idx"),
            .avatar_idx = integer(object, "avatar_idx"),
            .plugin_idx = integer(object, "plugin_idx"),
            .grade = integer(object, "grade"),
            .plus = flag(object, "plus"),
            .invenExp = integer(object, "invenExp"),
            .expired = text(object, "expired"),
            .socket = flag(object, socketKey),
            .hologram = flag(object, "hologram"),
            .synthpoint = integer(object, "synthpoint")};
}

}  // namespace

// Reads a double and narrows it to float. Casting a double beyond float's range is undefined
// behaviour, so the value is clamped first: 1e39 becomes the largest float, about 3.4e38, and
// -1e39 becomes its negative.
float readFloat(const Json::Value& object, std::string_view key) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number(object, key), -kLargest, kLargest));
}

// The members stand at the top level of the reply, not in an object of their own. The note count
// is not among them and keeps its default here, so the record should not simply replace a stored
// one whose count still matters.
sUserInfo readUser(const Json::Value& reply) {
    return {.nick = text(reply, "nick"),
            .first_rp = integer(reply, "first_rp"),
            .rp = integer(reply, "rp"),
            .up_play = integer(reply, "up_play"),
            .up_win = integer(reply, "up_win"),
            .zd = integer(reply, "zd"),
            .form = integer(reply, "form"),
            .rank = integer(reply, "rank"),
            .playcount = integer(reply, "playcount"),
            .playtime = number(reply, "playtime"),
            .fullcombocount = integer(reply, "fullcombocount"),
            .completion = integer(reply, "completion"),
            .score = integer(reply, "score"),
            .user_avatar = integer(reply, "user_avatar"),
            .ticket = integer(reply, "ticket"),
            .win = integer(reply, "win"),
            .lose = integer(reply, "lose"),
            .nowday = text(reply, "nowday"),
            .freestart = text(reply, "freestart"),
            .freesong = text(reply, "freesong"),
            .freechart = text(reply, "freechart"),
            .avatar_inven = readList(reply, "avatar_inven", readOwnedCard),
            .facebook = flag(reply, "facebook"),
            .twitter = flag(reply, "twitter"),
            .apple = flag(reply, "apple"),
            .google = flag(reply, "google")};
}

ConfigMap readConfig(const Json::Value& reply) {
    ConfigMap config;
    // Values stay text here and become numbers only when the repository is asked for them. If a
    // name comes twice, the later entry wins; an entry without a name lands under the empty key.
    for (const Json::Value& entry : json::array(reply, "config")) config[text(entry, "name")] = text(entry, "text");
    return config;
}

// Here "point" is the whole amount paid towards the chart, whereas in a chart record it is the
// price. A payment of 30 against a price of 50 leaves the chart unpaid.
sMyChartInfo readMyChart(const Json::Value& object) {
    return {.chart_idx = integer(object, "chart_idx"), .point = integer(object, "point")};
}

sConfigGrade readGrade(const Json::Value& object) {
    return {.gradename = text(object, "gradename"),
            .value = integer(object, "value"),
            .semigrade = integer(object, "semigrade"),
            .imageurl = text(object, "imageurl")};
}

sNotice readNotice(const Json::Value& object) {
    return {.imageUrl = text(object, "imageUrl"), .url = text(object, "url"), .target = integer(object, "target")};
}

// The charts keep the order of the reply. A song without a "charts" array is still returned, with
// an empty list, so callers must not assume a first chart.
sSongInfo readSong(const Json::Value& object) {
    return {.name = text(object, "name"),
            .artist = text(object, "artist"),
            .genre = text(object, "genre"),
            .total = readFloat(object, "total"),
            .file = text(object, "file"),
            .tag = text(object, "tag"),
            .charts = readList(object, "charts", readChart)};
}

// Only offset, speed and time may have a fractional part and go through readFloat(); the other
// members are read as integers.
sChartNoteInfo readNote(const Json::Value& object) {
    return {.beatposition = integer(object, "beatposition"),
            .beatvalue = integer(object, "beatvalue"),
            .changebpm = integer(object, "changebpm"),
            .linecheck = integer(object, "linecheck"),
            .line = integer(object, "line"),
            .linelong = integer(object, "linelong"),
            .mybpm = integer(object, "mybpm"),
            .offset = readFloat(object, "offset"),
            .speed = readFloat(object, "speed"),
            .stop = integer(object, "stop"),
            .subbeatnum = integer(object, "subbeatnum"),
            .subbeatposition = integer(object, "subbeatposition"),
            .time = readFloat(object, "time")};
}

// Only the key for the perfects varies. With the default key, an object holding "prfect": 12 would
// give 0 perfects while the rest of the result still looked right.
sMyRank readResult(const Json::Value& object, std::string_view perfectKey) {
    return {.perfect = integer(object, perfectKey),
            .great = integer(object, "great"),
            .good = integer(object, "good"),
            .miss = integer(object, "miss"),
            .score = integer(object, "score"),
            .rate = readFloat(object, "rate"),
            .rank = integer(object, "rank")};
}

sRankDataInfo readRankRow(const Json::Value& object) {
    return {.nick = text(object, "nick"),
            .score = integer(object, "score"),
            .exp = integer(object, "exp"),
            .rate = readFloat(object, "rate"),
            .rank = integer(object, "rank"),
            .avataridx = integer(object, "avataridx"),
            .grade = integer(object, "grade")};
}

// In this reply "first_exc" is a flag, while in a chart the same key holds text, so the two must
// not share a reader. The member "exp" is separate from the rating values "rp" and "addrp".
sMatingEndData readBattleResult(const Json::Value& object) {
    return {.perfect = integer(object, "perfect"),
            .great = integer(object, "great"),
            .good = integer(object, "good"),
            .miss = integer(object, "miss"),
            .combo = integer(object, "combo"),
            .score = integer(object, "score"),
            .max_score = integer(object, "max_score"),
            .rate = readFloat(object, "rate"),
            .first_rp = integer(object, "first_rp"),
            .rp = integer(object, "rp"),
            .up_play = integer(object, "up_play"),
            .up_win = integer(object, "up_win"),
            .addrp = integer(object, "addrp"),
            .first_exc = flag(object, "first_exc"),
            .addform = integer(object, "addform"),
            .addoperation = integer(object, "addoperation"),
            .exp = integer(object, "exp"),
            .chartidx = integer(object, "chartidx")};
}

sAvatar readAvatar(const Json::Value& object) {
    return {.idx = integer(object, "idx"),
            .name_idx = integer(object, "name_idx"),
            .max_exp = integer(object, "max_exp"),
            .add_exp = integer(object, "add_exp"),
            .exp_ticket = flag(object, "exp_ticket"),
            .plus = flag(object, "plus"),
            .gotcha = integer(object, "gotcha"),
            .synthesis = integer(object, "synthesis"),
            .max_grade = integer(object, "max_grade"),
            .complete = flag(object, "complete"),
            .information_idx = integer(object, "information_idx"),
            .explain_idx = integer(object, "explain_idx"),
            .enable = flag(object, "enable")};
}

// A plug-in brings its name and description as text, unlike avatars and items, which carry numeric
// ids such as name_idx.
sPlugin readPlugin(const Json::Value& object) {
    return {.idx = integer(object, "idx"),
            .name = text(object, "name"),
            .ability_type = integer(object, "ability_type"),
            .value = integer(object, "value"),
            .value2 = integer(object, "value2"),
            .description = text(object, "description")};
}

// Binds the socket key, because readList() calls its reader with the element alone and could not
// pass a second argument.
sAvatarInven readOwnedCard(const Json::Value& object) { return readCard(object, "edsocket"); }

sAvatarInven readNewCard(const Json::Value& object) { return readCard(object, "exsocket"); }

sAvatarInven readUndatedCard(const Json::Value& object) {
    sAvatarInven card = readNewCard(object);
    // Cleared even if the server sent a date, so no caller can mistake it for the expiry of a card
    // in the inventory.
    card.expired.clear();
    return card;
}

// An award has its own layout: the experience is under "exp", not "invenExp", so readCard() would
// read it as 0. The plug-in, hologram and synthesis points are not read and keep their defaults.
std::optional<sAvatarInven> readAward(const Json::Value& reply, std::string_view key) {
    const Json::Value& card = json::member(reply, key);
    // A missing or null member means that no card was won. The empty optional keeps that apart
    // from a card whose fields happen to be zero.
    if (!card.isObject()) return std::nullopt;
    return sAvatarInven{.idx = integer(card, "idx"),
                        .avatar_idx = integer(card, "avatar_idx"),
                        .grade = integer(card, "grade"),
                        .plus = flag(card, "plus"),
                        .invenExp = integer(card, "exp"),
                        .expired = text(card, "expired"),
                        .socket = flag(card, "exsocket")};
}

// The ids name_idx and information_idx are read as numbers only. The reply to the item list brings
// a language table beside the items, which recvItemList() stores separately.
sItemInfo readItem(const Json::Value& object) {
    return {.idx = integer(object, "idx"),
            .name_idx = integer(object, "name_idx"),
            .information_idx = integer(object, "information_idx"),
            .category = integer(object, "category"),
            .filename = text(object, "filename"),
            .iszd = flag(object, "iszd"),
            .price = integer(object, "price")};
}

LanguageTable readLanguage(const Json::Value& reply) {
    LanguageTable table;
    // The language handlers and the item list all use this layout. For two entries with id 7 the
    // later text stays; an entry without an id goes under 0.
    for (const Json::Value& entry : json::array(reply, "language")) table[integer(entry, "id")] = text(entry, "text");
    return table;
}

}  // namespace orbit::wire
