// The scene's life, and its backdrop.

#include <cctype>
#include <cstdlib>

#include "foundation/TouchFilter.h"
#include "foundation/Twinkles.h"
#include "platform/core/Log.h"
#include "selectmusic/SelectMusicCommon.h"
#include "storyviewer/Tutorial.h"

namespace orbit {

using namespace selectmusic;

namespace {

// Builds the music selection scene, keeps it running from frame to frame and takes it down. init
// stacks the backdrop, the user interface, the loading panel and the transition by the depths
// below, then fills the panels, connects the downloaders and starts the music. The order matters,
// because later builders look up nodes that buildUiLayer has loaded. After that, update drives the
// ticker, the rank handle, the loading bars and the wait for a rival. The destructor stops the
// music and gives up any loading while the members still exist.
enum Depth { kBackdropZ = 0, kUiZ = 5, kLoadingZ = 15, kTransitionZ = 20 };

}  // namespace

std::string Convert(const std::string& text) {
    std::string upper = text;
    // std::toupper is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char. The text changes byte by byte: "abc1" becomes
    // "ABC1".
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

CSelectMusicScene::CSelectMusicScene() {
    network().SetDelegate(this);
    setName("MusicSelectScene");
    m_pGlobalThis = this;
}

CSelectMusicScene::~CSelectMusicScene() {
    stopMusic();
    abandonLoading();
    // A new scene may be constructed before the old one is destroyed. The pointer then already
    // names the new one, and must not be cleared.
    if (m_pGlobalThis == this) m_pGlobalThis = nullptr;
}

bool CSelectMusicScene::init() {
    if (!Scene::init()) return false;
    listenToInput();
    m_pTransNode = addChild(loadLayout(kTransitionLayout), kTransitionZ, "Transition");
    orbit::setVisible(m_pTransNode, "", false);
    m_pLoadingNode = addChild(loadLayout(kLoadingLayout), kLoadingZ, "LoadingPanel");
    buildLoadingPanel();

    buildBackdrop();
    // buildSongPanel uses scrollView() without a test, so init has to end here when the layout has
    // none.
    if (!buildUiLayer()) return false;
    buildHeader();
    buildFolders();
    buildSongPanel();
    buildNoticePanel();
    // The reset comes after the folders and the song panel have been built.
    OnResetCategory();
    bindDownloads();
    scheduleUpdate();

    traceLine("PlayOgg");
    m_pBgmPlayer = std::make_unique<CAudioPlayer>();
    m_pPreListenPlayer = std::make_unique<CAudioPlayer>();
    m_pBgmPlayer->Play("select.ogg", true);

    m_pTutorial = openTutorial(*this, "connect", [this] { endTutorial(); });
    options().firstRpSnapshot = repository().GetUserInfo().first_rp;
    m_touchFilter = addTouchFilter(*this);
    fillPassPanel();
    OnDelAchieved();
    options().playSound(Sound::Voice114);
    return true;
}

void CSelectMusicScene::listenToInput() {
    constexpr int kAfterTheWidgets = 1;
    TouchListener touches;
    touches.began = std::bind_front(&CSelectMusicScene::onTouchBegan, this);
    touches.swallows = true;
    m_pTouchListener = input::listen(kAfterTheWidgets, std::move(touches));
    m_pKeyListener = input::listen(kAfterTheWidgets, KeyListener{[this](Key key) { onKeyReleased(key); }});
}

// Both callbacks hold a bare pointer to the scene, so the handles are kept in members and can be
// let go before the scene itself ends.
void CSelectMusicScene::dropListeners() {
    m_pTouchListener.reset();
    m_pKeyListener.reset();
}

void CSelectMusicScene::buildBackdrop() {
    twinkles::fill(addChild(loadLayout("SelectMusicBackLayer.csb"), kBackdropZ, "SelectMusicBackLayer"),
                   OnResetBackRect);
}

// Passes itself on again, so that a renewed square can come back here for its next round. Being
// static, it needs no scene.
void CSelectMusicScene::OnResetBackRect(Node* layer, Node* square) { twinkles::renew(layer, square, OnResetBackRect); }

bool CSelectMusicScene::buildUiLayer() {
    const std::string file = localizedLayout("SelectMusicUILayer.csb");
    Node* layer = addChild(loadLayout(file), kUiZ, "SelectMusicUILayer");
    if (!scrollView()) return false;
    playFrames(layer, file, FrameRange{0, 200}.looped());
    for (const char* name : {"DownNode", "LaunchButton", "DownNode_star/starButton",
                             "selectmusic_membership_chart_node", "selectmusic_membership_song_node"}) {
        orbit::setVisible(layer, name, false);
    }
    setEnabled(layer, "DownNode_star/starButton", false);

    // The layer starts 100 units up and slides to its place in 0.2 seconds, while the lower
    // panel's nodes get a fade of their own.
    layer->setPosition({0, 100});
    layer->runAction(act::moveTo(0.2f, {}));
    OnAllChildEvent(layer->findChild("DownNode"), fadeInAfter(0.6f));
    // Runs from an action, not from this call, so init can first build the panels that come after
    // this layer.
    later(0.01f, &CSelectMusicScene::showFreePlay);
    return true;
}

// The downloaders are members, so none of these is called once the scene is gone.
void CSelectMusicScene::bindDownloads() {
    using Self = CSelectMusicScene;
    m_pSaveSongDownloader.onTaskProgress = std::bind_front(&Self::onSaveSongTaskProgress, this);
    m_pSaveSongDownloader.onFileTaskSuccess = std::bind_front(&Self::onSaveSongFileTaskSuccess, this);
    m_pSaveSongDownloader.onTaskError = std::bind_front(&Self::onSaveSongTaskError, this);
    m_pPreListenDownloader.onFileTaskSuccess = std::bind_front(&Self::onPreListenFileTaskSuccess, this);
    m_pGameSongDownloader.onTaskProgress = std::bind_front(&Self::onGameSongTaskProgress, this);
    m_pGameSongDownloader.onFileTaskSuccess = std::bind_front(&Self::onGameSongFileTaskSuccess, this);
    m_pGameSongDownloader.onTaskError = std::bind_front(&Self::onGameSongTaskError, this);
}

void CSelectMusicScene::update(float dt) {
    // A new text waits until the current notice is gone, and none starts once a launch is under
    // way.
    if (!findChild("AchieveNotice") && !m_bLaunchStarted) showNextPushText();
    pointRankHandle();
    updateLoadingBars();
    if (m_bLaunching) waitForRival(dt);
}

void CSelectMusicScene::myPause() {
    pause();
    for (const auto* player : {CAudioPlayer::getInstance(), m_pBgmPlayer.get(), m_pPreListenPlayer.get()}) {
        // The scene's own players are null after stopMusic, so each pointer is tested.
        if (player) player->Pause();
    }
}

void CSelectMusicScene::myResume() {
    resume();
    for (const auto* player : {CAudioPlayer::getInstance(), m_pBgmPlayer.get(), m_pPreListenPlayer.get()}) {
        if (player) player->Resume();
    }
}

void CSelectMusicScene::stopMusic() {
    // The loop goes over the addresses of the owning pointers, so that reset empties the members
    // themselves. A second call, such as the destructor's, then finds nothing to stop.
    for (auto* player : {&m_pBgmPlayer, &m_pPreListenPlayer}) {
        if (*player) (*player)->Stop();
        player->reset();
    }
}

void CSelectMusicScene::later(float seconds, Call call, int tag) {
    // Binding the scene to the member pointer leaves a callback without arguments. The scene runs
    // the action itself.
    runAction(act::after(seconds, std::bind_front(call, this)), tag);
}

// Children come before their parent, down to the leaves. A null node is accepted, so a failed
// lookup can be passed straight in.
void CSelectMusicScene::OnAllChildEvent(Node* node, const Action& action) {
    if (!node) return;
    for (Node* child : node->children()) OnAllChildEvent(child, action);
    node->runAction(action);
}

}  // namespace orbit
