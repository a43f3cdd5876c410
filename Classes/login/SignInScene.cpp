/*
 * Holds what the title and the login scene have in common. The constructor makes the scene the
 * receiver of network replies, and init() sets up the backdrop and ties both outcomes of a notice
 * download to the next one. The loading indicator and the retry offer are children found by name,
 * so the scene tree itself records whether they are shown.
 */
#include "login/SignInScene.h"

#include "foundation/Screen.h"
#include "foundation/Twinkles.h"
#include "network/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr char kLoadingName[] = "LoadingLayer", kRetryName[] = "RetryLayer";

// Cuts the picture into 16 cells, column by column: the sixth has column 1 and row 1 and so starts
// at (64, 64). At 0.1 seconds a cell, one round takes 1.6 seconds.
Action spinnerTurn() {
    constexpr int kGridSide = 4;
    constexpr float kCell = 64, kSecondsPerCell = 0.1f;
    std::vector<Rect> cells;
    for (int column = 0; column < kGridSide; ++column) {
        for (int row = 0; row < kGridSide; ++row) cells.push_back({column * kCell, row * kCell, kCell, kCell});
    }
    return act::animate(std::move(cells), kSecondsPerCell);
}

}  // namespace

// A substring test, so "ko" also matches a longer code such as "ko-KR".
bool isLocatedIn(std::string_view code) { return repository().GetLocation().find(code) != std::string::npos; }

CSignInScene::CSignInScene(std::string name) {
    // Done on construction, before init(), so replies go to the newest scene even while the
    // previous one is still being replaced.
    CNetworkManager::getInstance()->SetDelegate(this);
    setName(std::move(name));
}

bool CSignInScene::init() {
    if (!Scene::init()) return false;
    twinkles::fill(addChild(loadLayout("StartBackLayer.csb"), 0, "StartBackLayer"), OnResetBackRect);
    m_pNoticeDownloader->onFileTaskSuccess = [this](const DownloadTask&) { fetchNextNotice(); };
    // A picture that cannot be fetched must not hold up the login, so an error moves on just as a
    // success does.
    m_pNoticeDownloader->onTaskError = [this](const DownloadTask&, const std::string&) { fetchNextNotice(); };
    return true;
}

// Passes itself on as the callback, so that the new square is replaced in its turn.
void CSignInScene::OnResetBackRect(Node* layer, Node* square) { twinkles::renew(layer, square, OnResetBackRect); }

Node* CSignInScene::showLoadingIndicator(int z) {
    // Keeps at most one indicator, whatever number of times this is called; a second of the same
    // name would outlive a single removal.
    removeLoadingIndicator();
    Node* indicator = addChild(loadLayout("LoadingLayer.csb"), z, kLoadingName);
    orbit::runAction(indicator, "Progress", act::forever(spinnerTurn()));
    return indicator;
}

void CSignInScene::removeLoadingIndicator() { removeChild(kLoadingName); }

bool CSignInScene::isLoading() const { return findChild(kLoadingName) != nullptr; }

void CSignInScene::offerRetry() {
    constexpr int kAboveAll = 200000;
    // A request that is dropped for a new registration mends itself well within this.
    constexpr float kPatience = 0.5f;
    // An offer that is already waiting or visible stays, and its delay does not start again.
    if (findChild(kRetryName)) return;
    Node* offer = addChild(loadLayout(localizedLayout("RetryLayer.csb")), kAboveAll, kRetryName);
    orbit::runAction(offer, "", act::sequence({act::delay(kPatience), act::show()}));
    onTouch(offer, "retry", [](Widget*, TouchEvent event) {
        // Uses nothing of this scene, so the lambda captures nothing.
        if (event == TouchEvent::Ended) Director::get().replaceScene(routes::makeTitleScene());
    });
}

void CSignInScene::withdrawRetry() { removeChild(kRetryName); }

void CSignInScene::registerDevice() {
    CNetworkManager::getInstance()->sendDevice(repository().GetOS(), repository().GetVersion());
}

void CSignInScene::showBlockedMessage() {
    const char* text = "Your account has been blocked. Please contact the developer.";
    if (isLocatedIn("ko")) {
        text = "당신의 계정이 차단되었습니다. 개발 회사에 문의하십시오.";
    } else if (isLocatedIn("ja")) {
        text = "あなたのアカウントがブロックされました。開発会社にお問い合わせください。";
    }
    showMessageBox(text, "Error");
}

void CSignInScene::showConnectError() { showMessageBox("Server Connect Error!", "Error"); }

}  // namespace orbit
