// The commands that frame a single play or a battle.

#include <algorithm>
#include <array>

#include "network/Wire.h"
#include "platform/core/Files.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

// Tested against avatar_idx of the equipped card, not against its index in the inventory.
constexpr int kDefaultAvatar = 0;
// Stored as the chart rank when the "my" part of a battle reply brings no "rank".
constexpr int kBattleRankUnknown = 100;
// The result waiting for its answer lies here, so that keptResult() can find it again.
constexpr char kKeptResultFile[] = "keptresult.json";

// An awarded card is equipped at once. If it takes over from the default avatar, that card is gone.
void equipAward(const sAvatarInven& card) {
    // The equipped card has to be looked at before the award is added and selected, because
    // afterwards the answer would be the new card and the default one would stay in the inventory.
    CInfoRepository& store = repository();
    if (store.GetEquippedAvatar().avatar_idx == kDefaultAvatar)
        store.DelUserInfoAvatarInven(store.GetUserInfo().user_avatar);
    store.AddUserInfoAvatarInven(card);
    store.SetUserInfoAvatarInvenIdx(card.idx);
}

// The amount is added to what is stored now, so booking the same reply twice would count it twice.
// The callers check isStoredAlready() first.
void addForm(int amount) { repository().SetUserInfoForm(addClamped(repository().GetUserInfo().form, amount)); }

// Not every server tells these after a play; then they stay as they were at the sign-in.
void storeCareer(const Json::Value& career) {
    CInfoRepository& store = repository();
    // Each value here is the fallback for its own key. With a rank of 12 stored, a career that
    // holds only "score" changes the score and writes 12 back as the rank.
    const sUserInfo user = store.GetUserInfo();
    store.SetUserInfoPlayCount(json::integer(career, "playcount", user.playcount));
    store.SetUserInfoPlayTime(json::number(career, "playtime", user.playtime));
    store.SetUserInfoFullComboCount(json::integer(career, "fullcombocount", user.fullcombocount));
    store.SetUserInfoCompletion(json::integer(career, "completion", user.completion));
    store.SetUserInfoScore(json::integer(career, "score", user.score));
    store.SetUserInfoRank(json::integer(career, "rank", user.rank));
}

void storeBattleResult(const sMatingEndData& mine, int rank, const std::optional<sAvatarInven>& award) {
    CInfoRepository& store = repository();
    // The two experience values are new totals and replace the stored ones, whereas addform is a
    // gain and goes through addForm().
    store.SetUserInfoExp(mine.rp);
    store.SetUserInfoFirstExp(mine.first_rp);
    addForm(mine.addform);
    // The chart index comes from the reply itself, not from m_playChartIndex, which sendGamePlay()
    // sets.
    store.SetChartMyRankData(mine.chartidx, mine.perfect, mine.great, mine.good, mine.miss, mine.score, mine.rate,
                             rank);
    store.AddChartPlayCount(mine.chartidx);
    store.SetUserInfoUpPlay(mine.up_play);
    store.SetUserInfoUpWin(mine.up_win);
    if (mine.first_exc) store.SetChartFirstExp(mine.chartidx, store.GetUserInfo().nick, mine.rp);
    if (award) equipAward(*award);
    // The inventory index is read again only now, after equipAward() has run. Unlike storePlay(),
    // this sets the card's experience to the server's total and adds nothing.
    store.SetUserInfoAvatarInvenExp(store.GetUserInfo().user_avatar, mine.exp);
}

std::string keptResultPath() { return files::writablePath() + kKeptResultFile; }

}  // namespace

// Rebuilds a posting from the file that postResult() wrote. A parser cannot be written to a file,
// so the saved command name is looked up among the two commands that post results, and that entry
// supplies the parser. A missing file, text that does not parse or another command name gives
// nothing.
std::optional<CNetworkManager::Posting> CNetworkManager::keptResult() {
    constexpr std::array<std::pair<std::string_view, Parser>, 2> kResults{{
        {command::kGameEnd, &CNetworkManager::recvGameEnd},
        {command::kMatingEnd, &CNetworkManager::recvGameMatingComplate},
    }};
    const std::optional<std::string> text = files::read(keptResultPath());
    const std::optional<Json::Value> kept = text ? json::parse(*text) : std::nullopt;
    if (!kept) return std::nullopt;
    const std::string name = json::text(*kept, "command");
    const auto known = std::ranges::find(kResults, name, [](const auto& result) { return result.first; });
    if (known == kResults.end()) return std::nullopt;
    // The name is taken from the table, because the command constants outlive the local string
    // that was read from the file.
    return Posting{.name = known->first,
                   .parser = known->second,
                   .body = json::text(*kept, "body"),
                   .chart = json::integer(*kept, "chart"),
                   .account = json::text(*kept, "account")};
}

// Remembers the result in memory, then on disk, and only then sends it, so that a result whose
// answer never comes can still be found after a restart. A new result takes the place of the one
// held before.
void CNetworkManager::postResult(std::string_view name, Parser parser, const Json::Value& request) {
    // The body is kept as finished text. The chart and the account are noted beside it, because
    // both may have changed by the time the answer arrives.
    m_result = Posting{.name = name,
                       .parser = parser,
                       .body = kMessagePrefix + json::styled(request),
                       .chart = m_playChartIndex,
                       .account = repository().GetUUID()};
    const Json::Value kept = fields({{"command", std::string(name)},
                                     {"body", m_result->body},
                                     {"chart", m_result->chart},
                                     {"account", m_result->account}});
    // The file names the account by its UUID, hence the restricted access.
    files::write(keptResultPath(), json::styled(kept), files::Access::OwnerOnly);
    sendResult();
}

// Both copies have to go: with the file left behind, keptResult() would bring the result back.
void CNetworkManager::forgetResult() {
    m_result.reset();
    files::remove(keptResultPath());
}

// Our server answers a result that it has booked before as it did then, and says so. When the account has been signed
// in afresh since, it already holds what that answer brought.
bool CNetworkManager::isStoredAlready(const Reply& reply) { return reply.afterSignIn && reply.flag("again"); }

void CNetworkManager::sendGamePlay(int chartidx) {
    // The game-end request carries no chart, so the index is remembered here for postResult() and
    // storePlay().
    m_playChartIndex = chartidx;
    postCommand(command::kGamePlay, &CNetworkManager::recvGamePlay, fields({{"chartidx", chartidx}}));
}

void CNetworkManager::recvGamePlay(HttpClient*, const HttpResponse* response) {
    // The failure callback goes in with the response, so the handler merely returns when there is
    // no successful reply.
    const auto reply = successReply(command::kGamePlay, response, &CNetworkDelegate::OnGamePlayFaild);
    if (!reply) return;
    listener().OnGamePlaySuccess(reply->integer("totalnote"));
}

void CNetworkManager::sendGameEnd(int perfect, int great, int good, int miss, int combo) {
    postResult(command::kGameEnd, &CNetworkManager::recvGameEnd,
               fields({{"prfect", perfect}, {"great", great}, {"good", good}, {"miss", miss}, {"combo", combo}}));
}

void CNetworkManager::recvGameEnd(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kGameEnd, response, &CNetworkDelegate::OnGameEndFaild);
    if (!reply) return;
    const sMyRank play = wire::readResult(reply->body);
    const int addoperation = reply->integer("addoperation");
    const int addform = reply->integer("addform");
    std::optional<sAvatarInven> award = wire::readAward(reply->body, "avatar");
    // storePlay() adds to balances and counts, so a result that the account already holds must not
    // pass through it again. The listener is told in either case, and the result screen gets its
    // numbers.
    if (!isStoredAlready(*reply)) storePlay(*reply, play, award);
    // The award is passed as a pointer into a local variable, so it is valid only during the call.
    // Null means that there was none.
    listener().OnGameEndSuccess(reply->flag("first_exp"), addoperation, addform, play.perfect, play.great, play.good,
                                play.miss, play.score, reply->integer("maxscore"), play.rate, reply->integer("combo"),
                                award ? &*award : nullptr);
}

void CNetworkManager::storePlay(const Reply& reply, const sMyRank& play, const std::optional<sAvatarInven>& award) {
    const int playcount = reply.integer("playcount");
    const int addoperation = reply.integer("addoperation");
    CInfoRepository& store = repository();
    // The award is equipped before the card index is read below, so that the experience is booked
    // on the inventory as the award left it.
    if (award) equipAward(*award);
    addForm(reply.integer("addform"));
    const int equipped = store.GetUserInfo().user_avatar;
    store.SetUserInfoAvatarInvenExp(equipped, addClamped(store.GetUserInfoAvatarInvenExp(equipped), addoperation));
    // This has to precede storeCareer(), which falls back on the stored count. With a "playcount"
    // of 41 in the reply, 41 stays unless the career names another number.
    store.SetUserInfoPlayCount(playcount);
    storeCareer(reply.member("career"));
    store.SetChartMyRankData(m_playChartIndex, play.perfect, play.great, play.good, play.miss, play.score, play.rate,
                             json::integer(reply.body, "rank", playcount));
    // The song list counts this play too, until the next sign-in brings the server's count.
    store.AddChartPlayCount(m_playChartIndex);
}

void CNetworkManager::sendGameMating() {
    // Counts the requests still in flight. holdsBattle() compares it with m_matingsLeft to see
    // whether a matching is being waited for.
    ++m_matingsAwaited;
    postCommand(command::kMating, &CNetworkManager::recvGameMating, fields({{"private", false}}));
}

void CNetworkManager::recvGameMating(HttpClient*, const HttpResponse* response) {
    // Counted down before anything can return, so each reply is counted whatever it says. Say two
    // requests are out when the player leaves: stayClosed() sets m_matingsLeft to 2. A new
    // matching raises the awaited count to 3, the next two replies are dropped and the third is
    // used. This relies on replies arriving in the order of their requests.
    --m_matingsAwaited;
    // Nobody waits for the reply to a matching that the player has left, and its address would only revive it.
    if (m_matingsLeft > 0) {
        --m_matingsLeft;
        // The result is dropped, but the reply still gets the session handling that other replies
        // get.
        sessionReply(command::kMating, response);
        return;
    }
    const auto reply = successReply(command::kMating, response, &CNetworkDelegate::OnGamePlayMatingFaild);
    if (!reply) return;
    // connect() builds the socket's address from the first three, and onOpen() presents the
    // ticket.
    m_battle = {.host = reply->text("url"),
                .port = reply->text("port"),
                .project = reply->text("project"),
                .ticket = reply->text("uuid")};
    // connect() opens nothing without a host, so the listener would wait for a battle that cannot
    // come.
    if (m_battle.host.empty()) return listener().OnGamePlayMatingFaild();
    // The first lost connection is followed by a new one at once. After that onClose() waits 0.5
    // seconds, then 1, 2, 4 and at most 8.
    m_nextPause = 0;
    // Set before connect(), since onClose() reads it: a socket that closes without having opened,
    // while m_stayClosed is set, is reported as unanswered and not tried again.
    m_awaitingFirstOpen = true;
    connect();
    listener().OnGamePlayMatingSuccess();
}

void CNetworkManager::sendGameMatingCancel() {
    // Done before the request goes out, so that neither a socket lost in the meantime nor a late
    // matching reply starts the battle again. The socket itself stays open until the server has
    // agreed to the cancellation.
    stayClosed();
    postCommand(command::kMatingCancel, &CNetworkManager::recvGameMatingCancel, {});
}

void CNetworkManager::recvGameMatingCancel(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kMatingCancel, response, &CNetworkDelegate::OnGamePlayMatingCancelFaild);
    if (!reply) return;
    close();
    listener().OnGamePlayMatingCancelSuccess();
}

void CNetworkManager::sendGameMatingComplate() {
    // The battle server has declared the battle over, so losing the socket from here on must not
    // cause a reconnection.
    stayClosed();
    // No counts are sent, as those travel over the socket in sendGameMatingEnd().
    postResult(command::kMatingEnd, &CNetworkManager::recvGameMatingComplate, {});
}

void CNetworkManager::recvGameMatingComplate(HttpClient*, const HttpResponse* response) {
    const auto reply = sessionReply(command::kMatingEnd, response);
    if (!reply) return;
    // An unsuccessful answer is reported like a missing one; there is no failure callback of its
    // own here.
    if (!reply->succeeded()) return listener().OnRequestUnanswered(command::kMatingEnd);
    const sMatingEndData mine = wire::readBattleResult(reply->member("my"));
    const sMatingEndData rival = wire::readBattleResult(reply->member("you"));
    std::optional<sAvatarInven> award = wire::readAward(reply->body, "my_avatar");
    if (!isStoredAlready(*reply)) {
        storeBattleResult(mine, json::integer(reply->member("my"), "rank", kBattleRankUnknown), award);
        storeCareer(reply->member("career"));
    }
    listener().OnGamePlayMatingGameScore(reply->flag("win"), mine, rival, award ? &*award : nullptr);
}

}  // namespace orbit
