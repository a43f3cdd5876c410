/*
 * Shares the result through Twitter or Facebook. The Facebook path puts a caption on the screen,
 * captures the picture, notes its file in `fName`, opens the share dialog with it and takes the
 * caption away. The capture's callbacks are free functions, so they find the scene through
 * `g_pResult`, which may be null by then. Twitter is left to a layer of its own, which gets a
 * handler for removing the caption.
 */
#include "game/result/ResultSharing.h"

#include <iomanip>
#include <sstream>

#include "foundation/Screen.h"
#include "game/result/ResultAllScene.h"
#include "game/result/ShareListeners.h"
#include "game/result/ShareTwitter.h"
#include "platform/scene/Director.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr auto kTwitterLayer = "ShareTwitter";
constexpr int kTwitterLayerZ = 1000;
constexpr int kCaptionText = 288;
constexpr float kUploadDelay = 0.1f;

std::string caption(const std::string& detail) {
    return repository().getLanguageID(kCaptionText, repository().GetUserInfo().nick, detail);
}

// The caption with the present local time as its detail. `localtime_r` fills the caller's own
// struct, not a shared one.
std::string captionOfNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return caption(shareTimeText(local));
}

}  // namespace

std::string fName;

std::string shareTimeText(const std::tm& time) {
    std::ostringstream text;
    text << std::put_time(&time, "%Y-%m-%d %p %I:%M");
    return text.str();
}

void CaptureTwitter() {
    if (g_pResult) g_pResult->hideShareCaption();
}

// The file name is stored before the upload is scheduled, since `uploadFacebook` reads it from
// `fName`. The timer is the scene's own, and the scene pointer is copied into the callback.
void CaptureFacebook(bool succeeded, const std::string& file) {
    if (!succeeded) return;
    fName = file;
    if (CResultAllScene* scene = g_pResult) scene->after(kUploadDelay, [scene] { scene->uploadFacebook(); });
}

void recieveFacebookInfo() { Director::get().captureScreen("ScreenCapture.png", CaptureFacebook); }

void CaptureScene(const std::string& file) { Director::get().captureScreen(file, {}); }

// The listener is added as a child, so it belongs to this scene, and the Facebook plug-in is
// pointed at that same node.
void CResultAllScene::openSharing() {
    onTouch(m_root, "button_twitter", this, &CResultAllScene::ShareTwitter);
    onTouch(m_root, "button_facebook", this, &CResultAllScene::ShareFacebook);
    for (const char* button : {"button_twitter", "button_facebook"}) {
        setEnabled(m_root, button, true);
        orbit::setVisible(m_root, button, true);
    }
    social::Facebook::get().setListener(addChild(make<CShareFacebookListener>()));
}

void CResultAllScene::ShareTwitter(Widget*, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    auto* layer = find<CShareTwitter>(kTwitterLayer);
    // The layer is looked up by name and made on the first share only; later shares reuse it with
    // the handler it already has.
    if (!layer) {
        layer = addChild(make<CShareTwitter>(), kTwitterLayerZ, kTwitterLayer);
        layer->SetHandler(CaptureTwitter);
    }
    showShareCaption(captionOfNow());
    layer->shareTwitter(m_song.name, m_chart.levelname);
}

// Without a login the touch only starts one and returns; nothing here resumes the share
// afterwards. The caption is shown before the capture is asked for, so that it can be in the
// picture.
void CResultAllScene::ShareFacebook(Widget*, TouchEvent event) {
    if (event != TouchEvent::Ended) return;
    if (!social::Facebook::get().isLoggedIn()) return social::Facebook::get().login();
    showShareCaption(caption(m_song.name + ", " + m_chart.levelname));
    recieveFacebookInfo();
}

// The dialog's caption carries the time of the upload, whereas the one on the screen names the
// song and the level.
void CResultAllScene::uploadFacebook() {
    social::Facebook::get().dialog({social::FacebookShare::Type::Photo, captionOfNow(), fName});
    hideShareCaption();
}

void CResultAllScene::showShareCaption(const std::string& caption) {
    orbit::setVisible(m_root, "sns_share", true);
    orbit::setText(m_root, "sns_share/sns_share_text", caption);
}

void CResultAllScene::hideShareCaption() { orbit::setVisible(m_root, "sns_share", false); }

}  // namespace orbit
