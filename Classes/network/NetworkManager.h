#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/NetworkDelegate.h"
#include "platform/core/Ref.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebSocket.h"

namespace Json {
class Value;
}

namespace orbit {

class CNetworkRender;

/// The one client of the game server. Each command has a sender, which queues the request, and a parser, which puts
/// the reply into the data store and then raises a handler of the delegate. Main thread only.
class CNetworkManager : public WebSocket::Listener {
public:
    /// The first call reads the settings "serverHost" and "rankingHost".
    static CNetworkManager* getInstance();

    /// The last caller hears every reply, whoever sent the request.
    void SetDelegate(CNetworkDelegate* delegate) { m_delegate = delegate; }
    void DelDelegate() { m_delegate = nullptr; }

    /// Later requests carry none of the stored cookies, until LoadCookie().
    void clearCookie();
    void LoadCookie();

    /// A body that is to be sealed and cannot be is not sent; the callback then gets no response.
    void SendHTTPPost(const std::string& url, HttpCallback callback, const std::string& body, bool immediate,
                      bool encrypt);
    /// The reply's text; empty when the request failed. Any status but 200 leads back to the title, with a message;
    /// a request that got no answer at all is left to its parser.
    std::string onHttpRequestCompleted(HttpClient* client, const HttpResponse* response);

    /// Runs the timers of the ping and the battle socket.
    void OnUpdate(float dt);

    // Device and account. The e-mail address is not sent.
    void sendPing();
    void sendDevice(const std::string& os, const std::string& version);
    void sendJoinFacebook(const std::string& email, const std::string& id, const std::string& nick);
    void sendJoinTwitter(const std::string& email, const std::string& id, const std::string& nick);
    void sendJoinAppleGameCenter(const std::string& email, const std::string& id, const std::string& nick);
    void sendJoinGoogleGameCenter(const std::string& email, const std::string& id, const std::string& nick);
    void sendLoginFacebook(const std::string& id);
    void sendLoginTwitter(const std::string& id);
    void sendLoginAppleGameCenter(const std::string& id);
    void sendLoginGoogleGameCenter(const std::string& id);
    void sendQuick(const std::string& uuid);
    void sendGuestJoin(const std::string& email, const std::string& nick);
    void sendNickCheck(const std::string& nick);
    void sendEmailCheck(const std::string& email);
    void sendAddFacebookService(const std::string& id);
    void sendAddTwitterService(const std::string& id);
    void sendAddAppleService(const std::string& id);
    void sendAddGoogleService(const std::string& id);
    void sendDelFacebookService();
    void sendDelTwitterService();
    void sendDelAppleService();
    void sendDelGoogleService();
    void recvPing(HttpClient* client, const HttpResponse* response);
    void recvDevice(HttpClient* client, const HttpResponse* response);
    void recvJoin(HttpClient* client, const HttpResponse* response);
    void recvLogin(HttpClient* client, const HttpResponse* response);
    void recvQuick(HttpClient* client, const HttpResponse* response);
    void recvGuestLogin(HttpClient* client, const HttpResponse* response);
    void recvNickCheck(HttpClient* client, const HttpResponse* response);
    void recvEmailCheck(HttpClient* client, const HttpResponse* response);
    void recvAddSNSService(HttpClient* client, const HttpResponse* response);
    void recvDelSNSService(HttpClient* client, const HttpResponse* response);

    // Songs and charts. The amount is in the currency that the chart is priced in.
    void sendSongsList();
    void sendChartNoteData(int chartidx);
    void sendChartRank(int chartidx);
    void sendChartRankSingle(int chartidx);
    void sendChartRankMulti(int chartidx);
    void sendMyPlayCharts(int chartidx);
    void sendChartAddZD(int chartidx, int amount);
    void sendChartGood(int chartidx);
    void sendChartLose(int chartidx);
    void recvSongsList(HttpClient* client, const HttpResponse* response);
    void recvChartsList(HttpClient* client, const HttpResponse* response);
    void recvChartsRank(HttpClient* client, const HttpResponse* response);
    void recvChartsRankSingle(HttpClient* client, const HttpResponse* response);
    void recvChartsRankMulti(HttpClient* client, const HttpResponse* response);
    void recvMyPlayCharts(HttpClient* client, const HttpResponse* response);
    void recvChartAddZD(HttpClient* client, const HttpResponse* response);
    void recvChartGood(HttpClient* client, const HttpResponse* response);
    void recvChartLose(HttpClient* client, const HttpResponse* response);

    // A play. Its result is filed under the chart of the latest sendGamePlay().
    void sendGamePlay(int chartidx);
    void sendGameEnd(int perfect, int great, int good, int miss, int combo);
    void recvGamePlay(HttpClient* client, const HttpResponse* response);
    void recvGameEnd(HttpClient* client, const HttpResponse* response);

    // Matching and the result of a battle.
    void sendGameMating();
    void sendGameMatingCancel();
    void sendGameMatingComplate();
    void recvGameMating(HttpClient* client, const HttpResponse* response);
    void recvGameMatingCancel(HttpClient* client, const HttpResponse* response);
    void recvGameMatingComplate(HttpClient* client, const HttpResponse* response);

    // The battle socket. What is sent while it is not open is dropped. It lives only while the delegate holds a
    // matching or a battle (CNetworkDelegate::holdsBattle): once that screen holds none, the socket closes, open or
    // still connecting, and its address is forgotten, whichever road ended them.
    /// Releases the socket and opens one to the address of the latest "Mating" reply, unless there has been none or
    /// that battle has been cancelled or left, has ended or has lost its server since.
    void connect();
    /// Hanging up is left to the battle server.
    void close() {}
    /// 0 connecting, 1 open, 2 closing, 3 closed or absent.
    int getNetworkState() const;
    void send(const std::string& text);
    void sendGameMatingPing();
    void sendGameMatingLoadingData(float persent);
    void sendGameMatingLoadingEnd();
    void sendGameMatingData(int perfect, int great, int good, int miss, int combo, float playtime);
    void sendGameMatingEnd(int perfect, int great, int good, int miss, int combo, float playtime);
    void onOpen(WebSocket* socket) override;
    void onMessage(WebSocket* socket, const std::string& text) override;
    void onClose(WebSocket* socket) override;
    void onError(WebSocket* socket, const std::string& reason) override;

    // Avatars. sendAvatarBuy() is the generator's roll ("AvatarBuyList"), sendAvatarReBuy() a paid retry ("AvatarBuy").
    void sendAvatarList();
    void sendAvatarInvenList();
    void sendAvatarPluginList();
    void sendAvatarChange(int idx);
    void sendAvatarBuy();
    void sendAvatarReBuy(int idx);
    void sendAvatarUpgrade(int first_idx, int last_idx);
    void recvAvatarList(HttpClient* client, const HttpResponse* response);
    void recvAvatarInvenList(HttpClient* client, const HttpResponse* response);
    void recvAvatarPluginList(HttpClient* client, const HttpResponse* response);
    void recvAvatarChange(HttpClient* client, const HttpResponse* response);
    void recvAvatarBuyList(HttpClient* client, const HttpResponse* response);
    void recvAvatarBuy(HttpClient* client, const HttpResponse* response);
    void recvAvatarUpgrade(HttpClient* client, const HttpResponse* response);

    // The shop.
    void sendShopForm2100() { sendShopForm(2100); }
    void sendShopForm4200() { sendShopForm(4200); }
    void sendShopForm21000() { sendShopForm(21000); }
    void sendShopForm42000() { sendShopForm(42000); }
    void sendNickChange(const std::string& nick);
    void sendBuyAllSongs7() { sendBuyAllSongs(7); }
    void sendBuyAllSongs30() { sendBuyAllSongs(30); }
    void sendBuyAllSongs90() { sendBuyAllSongs(90); }
    void sendBuyAllCharts7() { sendBuyAllCharts(7); }
    void sendBuyAllCharts30() { sendBuyAllCharts(30); }
    void sendBuyAllCharts90() { sendBuyAllCharts(90); }
    void recvBuyTheForm(HttpClient* client, const HttpResponse* response);
    void recvNickChange(HttpClient* client, const HttpResponse* response);
    void recvBuyAllSongs(HttpClient* client, const HttpResponse* response);
    void recvBuyAllCharts(HttpClient* client, const HttpResponse* response);

    // Texts and shop items, by language code.
    void sendLanguageInterface(const std::string& language);
    void sendLanguageAvatar(const std::string& language);
    void sendLanguageStory(const std::string& language);
    void sendItemList(const std::string& language);
    void recvLanguageInterface(HttpClient* client, const HttpResponse* response);
    void recvLanguageAvatar(HttpClient* client, const HttpResponse* response);
    void recvLanguageStory(HttpClient* client, const HttpResponse* response);
    void recvItemList(HttpClient* client, const HttpResponse* response);

private:
    friend class CNetworkDelegate;

    struct Reply;
    using Parser = void (CNetworkManager::*)(HttpClient*, const HttpResponse*);
    using Handler = void (CNetworkDelegate::*)();
    using RankingHandler = void (CNetworkDelegate::*)(int, sMyRank, int, std::vector<sRankDataInfo>);
    using VoteHandler = void (CNetworkDelegate::*)(int, int, int);

    /// A result that the player has earned. It is kept on the device until the server has booked it.
    struct Posting {
        std::string_view name;
        Parser parser;
        std::string body;
        int chart = 0;          ///< that the play's "GamePlay" named
        std::string account;    ///< whose play it was
        bool isRepeat = false;  ///< sent after a sign-in, whose account holds the play already if it was booked
    };

    struct Request {
        int id = 0;
        std::string_view name;
        std::string url;
        Parser parser;
        std::string body;
        float sentAt = 0;       ///< on the manager's clock
        float firstSentAt = 0;  ///< when it went the first time, if it has gone again since
    };

    struct BattleAddress {
        std::string host;
        std::string port;
        std::string project;
        std::string ticket;
    };

    CNetworkManager();

    /// The delegate, or one that ignores everything.
    CNetworkDelegate& listener() const;

    /// Back to the title, with a message, once for each loss however many requests meet it. A result that has not
    /// been booked stays kept.
    void loseServer();
    /// For a request that got no answer: whether the server has answered none of those sent over a span longer than
    /// the one for which it keeps a silent player's seat.
    bool seemsGone();
    /// Sends the request that got no answer once more, after a pause; a result goes through sendResult().
    void sendAgainLater(bool isResult);
    /// Whoever rides an outage out waits for an answer no longer than the server waits for a silent player.
    void giveUpOverdue();

    void post(std::string_view name, const std::string& url, Parser parser, const std::string& body);
    void post(Request request);
    void postCommand(std::string_view name, Parser parser, const Json::Value& request);
    void postRankingPage(std::string_view page, Parser parser, const std::string& form);
    /// A result that the player has earned: it is kept until a reply says that the server has booked it, or has
    /// refused it for what it holds, and after every sign-in of its account it goes again until then.
    void postResult(std::string_view name, Parser parser, const Json::Value& request);
    void sendResult();
    void sendKeptResult();
    void forgetResult();
    /// The one that the data folder keeps, if any.
    static std::optional<Posting> keptResult();

    // The reply convention, in three steps. Each gives nothing once it has dealt with the reply itself.
    /// Deals with a reply that is missing or not JSON.
    std::optional<Reply> parsedReply(std::string_view name, const HttpResponse* response, bool isResult = false);
    /// Also with one that wants the device registered again.
    std::optional<Reply> sessionReply(std::string_view name, const HttpResponse* response);
    /// Also with a refusal, so that only success is left.
    std::optional<Reply> successReply(std::string_view name, const HttpResponse* response, Handler onFailure,
                                      Handler onBlocked = nullptr);

    void sendJoin(const char* service, const std::string& id, const std::string& nick);
    void sendLogin(const char* service, const std::string& id);
    void sendAddService(const char* service, const std::string& id);
    void sendDelService(const char* service);
    void sendShopForm(int form);
    void sendBuyAllSongs(int days);
    void sendBuyAllCharts(int days);
    void recvRanking(std::string_view page, const HttpResponse* response, RankingHandler onSuccess, Handler onFailure);
    void recvVote(std::string_view name, const HttpResponse* response, VoteHandler onSuccess, Handler onFailure);
    static bool isStoredAlready(const Reply& reply);
    void storePlay(const Reply& reply, const sMyRank& play, const std::optional<sAvatarInven>& award);

    /// 128 random bits in hexadecimal; empty where the system has none to give.
    static std::string unguessableKey();

    void updateKeepAlive(float dt);
    void updateReconnection(float dt);
    void dispatch(const Json::Value& message);
    void stayClosed();
    /// Whether the delegate still holds the matching or the battle; ends them, and the socket with them, if not.
    bool holdsBattle();

    static inline CNetworkManager* m_pInstance = nullptr;

    Ref<CNetworkRender> m_timerNode;
    CNetworkDelegate* m_delegate = nullptr;
    std::string m_cookieJarPath;
    std::string m_urlBase;
    std::string m_rankingBase;
    std::string m_guestKey;            ///< names this game in a guest sign-up until it is answered; kept in memory only
    std::optional<float> m_sincePing;  ///< off until the first sign-in
    bool m_relogin = false;            ///< from a result 2101 until the next successful "Quick"
    std::map<std::string_view, int> m_renewals;  ///< results 2101 in a row, by command

    std::optional<Posting> m_result;  ///< earned and not yet booked; on disk too
    bool m_resultInFlight = false;
    bool m_resultGoesAgain = false;  ///< after the pause, as it got no answer while the screen rode it out
    bool m_serverLost = false;       ///< announced, and no answer of the server since
    bool m_awaitingPing = false;
    float m_clock = 0;                   ///< frame time since the manager was made
    std::optional<float> m_silentSince;  ///< when the first request went that got no answer, since the last answer
    int m_lastRequestId = 0;
    std::map<int, Request> m_awaited;    ///< sent, or to go again, and not given up on; by id
    std::optional<Request> m_answering;  ///< whose reply is being parsed
    std::vector<Request> m_resends;      ///< got no answer while the screen rode it out
    std::optional<float> m_untilResend;
    int m_playChartIndex = 0;

    int m_matingsAwaited = 0;  ///< "Mating" requests not yet answered
    int m_matingsLeft = 0;     ///< the oldest of those, whose matching the player has left since
    BattleAddress m_battle;
    std::unique_ptr<WebSocket> m_socket;
    bool m_stayClosed = true;
    bool m_awaitingFirstOpen = false;
    std::optional<float> m_sinceKeepAlive;
    int m_unansweredKeepAlives = 0;
    float m_nextPause = 0;  ///< before the next reconnection; grows until a connection has answered a keep-alive
    std::optional<float> m_untilReconnect;
};

}  // namespace orbit
