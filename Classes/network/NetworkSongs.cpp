// Songs, charts, rankings, unlocking and votes.

#include "network/Wire.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

// Chart 12 gives chartidx=12&uuid= followed by the stored UUID. The three ranking pages take this
// same form, and the UUID lets the server pick out the player's own result.
std::string rankingForm(int chartidx) {
    return format("chartidx=%d&uuid=%s", chartidx, repository().GetUUID().c_str());
}

}  // namespace

void CNetworkManager::sendSongsList() { postCommand(command::kSongsList, &CNetworkManager::recvSongsList, {}); }

void CNetworkManager::recvSongsList(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kSongsList, response, &CNetworkDelegate::OnSongsListFaild);
    if (!reply) return;
    // The whole list is read before the old one is dropped. A failed reply has returned by then,
    // so the songs already known remain.
    const auto songs = reply->list("list", wire::readSong);
    repository().DelSongsList();
    for (const sSongInfo& song : songs) repository().SetSongs(song);
    listener().OnSongsListSuccess(songs);
}

void CNetworkManager::sendChartNoteData(int chartidx) {
    postCommand(command::kCharts, &CNetworkManager::recvChartsList, fields({{"chartidx", chartidx}}));
}

void CNetworkManager::recvChartsList(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kCharts, response, &CNetworkDelegate::OnChartsFaild);
    if (!reply) return;
    // The notes go straight to the listener and are not kept in the repository, so a chart has to
    // be requested again when they are needed later.
    listener().OnChartsSuccess(reply->integer("playcount"), reply->list("charts", wire::readNote));
}

// The three rankings differ only in their page and their pair of callbacks. Each has a receiver of
// its own, since the parser handed to the request gets nothing but the response; that receiver
// passes the differences on to recvRanking().
void CNetworkManager::sendChartRank(int chartidx) {
    postRankingPage(command::kChartsRank, &CNetworkManager::recvChartsRank, rankingForm(chartidx));
}

void CNetworkManager::recvChartsRank(HttpClient*, const HttpResponse* response) {
    recvRanking(command::kChartsRank, response, &CNetworkDelegate::OnChartsRankSuccess,
                &CNetworkDelegate::OnChartsRankFaild);
}

void CNetworkManager::sendChartRankSingle(int chartidx) {
    postRankingPage(command::kChartsRankSingle, &CNetworkManager::recvChartsRankSingle, rankingForm(chartidx));
}

void CNetworkManager::recvChartsRankSingle(HttpClient*, const HttpResponse* response) {
    recvRanking(command::kChartsRankSingle, response, &CNetworkDelegate::OnChartsRankSingleSuccess,
                &CNetworkDelegate::OnChartsRankSingleFaild);
}

void CNetworkManager::sendChartRankMulti(int chartidx) {
    postRankingPage(command::kChartsRankMulti, &CNetworkManager::recvChartsRankMulti, rankingForm(chartidx));
}

void CNetworkManager::recvChartsRankMulti(HttpClient*, const HttpResponse* response) {
    recvRanking(command::kChartsRankMulti, response, &CNetworkDelegate::OnChartsRankMultiSuccess,
                &CNetworkDelegate::OnChartsRankMultiFaild);
}

// Takes both outcomes as pointers to listener methods. The chart index handed on is the one in the
// reply, not a remembered one, so a listener can recognise an answer to a chart that the player
// has since left.
void CNetworkManager::recvRanking(std::string_view page, const HttpResponse* response, RankingHandler onSuccess,
                                  Handler onFailure) {
    const auto reply = successReply(page, response, onFailure);
    if (!reply) return;
    (listener().*onSuccess)(reply->integer("chartidx"), wire::readResult(reply->member("my")), reply->integer("count"),
                            reply->list("ranklist", wire::readRankRow));
}

void CNetworkManager::sendMyPlayCharts(int chartidx) {
    postRankingPage(command::kMyPlayCharts, &CNetworkManager::recvMyPlayCharts,
                    format("uuid=%s&chartidx=%d", repository().GetUUID().c_str(), chartidx));
}

// The history is not worth a re-login: here that result is a failure like any other.
void CNetworkManager::recvMyPlayCharts(HttpClient*, const HttpResponse* response) {
    const auto reply = parsedReply(command::kMyPlayCharts, response);
    if (!reply) return;
    if (!reply->succeeded()) return listener().OnMyPlayChartsFaild();
    // Only the "charts" member is passed on, wrapped in a new object and turned back into text.
    // The listener therefore gets JSON to parse, not the structures that the rankings deliver.
    listener().OnMyPlayChartsSuccess(json::styled(fields({{"charts", reply->member("charts")}})));
}

// A chart can be paid for in parts, so the amount is one payment and need not be the full price.
void CNetworkManager::sendChartAddZD(int chartidx, int amount) {
    postCommand(command::kChartsAddZD, &CNetworkManager::recvChartAddZD,
                fields({{"chartidx", chartidx}, {"zd", amount}}));
}

void CNetworkManager::recvChartAddZD(HttpClient*, const HttpResponse* response) {
    const auto reply = successReply(command::kChartsAddZD, response, &CNetworkDelegate::OnChartsAddZDFaild);
    if (!reply) return;
    // This reply has its own key names: "chart_idx" here, although the request said "chartidx".
    const int chartidx = reply->integer("chart_idx");
    const int balance = reply->integer("my_coin");
    const int paidSoFar = reply->integer("total_add_coin");
    // What is stored is the server's total, not the latest payment: 300 paid earlier and 200 now
    // give 500.
    repository().AddMyChartsInfo(chartidx, paidSoFar);
    // The reply has a single balance and does not say which currency it is in; the chart decides.
    // If iszd is set, a "my_coin" of 700 becomes the ZD balance and the form stays untouched,
    // otherwise the other way round. The chart's own entry must therefore be right, or the balance
    // lands in the wrong place.
    if (repository().GetChartInfo(chartidx).iszd)
        repository().SetUserInfoZD(balance);
    else
        repository().SetUserInfoForm(balance);
    listener().OnChartsAddZDSuccess(chartidx, balance, paidSoFar);
}

void CNetworkManager::sendChartGood(int chartidx) {
    postCommand(command::kChartsGood, &CNetworkManager::recvChartGood, fields({{"chartidx", chartidx}}));
}

// The two votes differ only in their command and callbacks. Both replies carry both counts, so
// recvVote() handles them alike.
void CNetworkManager::recvChartGood(HttpClient*, const HttpResponse* response) {
    recvVote(command::kChartsGood, response, &CNetworkDelegate::OnChartsGoodSuccess,
             &CNetworkDelegate::OnChartsGoodFaild);
}

void CNetworkManager::sendChartLose(int chartidx) {
    postCommand(command::kChartsLose, &CNetworkManager::recvChartLose, fields({{"chartidx", chartidx}}));
}

void CNetworkManager::recvChartLose(HttpClient*, const HttpResponse* response) {
    recvVote(command::kChartsLose, response, &CNetworkDelegate::OnChartsLoseSuccess,
             &CNetworkDelegate::OnChartsLoseFaild);
}

// Stores the counts as the server gives them and adds nothing itself. Votes cast by other players
// in the meantime are thus included, and receiving the same counts twice changes nothing.
void CNetworkManager::recvVote(std::string_view name, const HttpResponse* response, VoteHandler onSuccess,
                               Handler onFailure) {
    const auto reply = successReply(name, response, onFailure);
    if (!reply) return;
    const int chartidx = reply->integer("chartidx");
    const int good = reply->integer("good");
    const int lose = reply->integer("lose");
    // Stored before the callback, so a song list that is redrawn from the repository there shows
    // the new counts.
    repository().SetChartGoodLoseData(chartidx, good, lose);
    (listener().*onSuccess)(chartidx, good, lose);
}

}  // namespace orbit
