/*
 * The pause menu is a small state machine over one page layout and two popups. Button handlers for
 * the page act only in the Page state, and those for the options only in the Options state, so
 * taps on controls that are still present underneath have no effect. Moving a slider changes just
 * the display; the OK button reads the sliders back into the game options and saves them, while
 * cancel shows the stored values again. Closing the options returns to the Page state after a
 * short delay, and restart and quit leave by replacing the whole scene.
 */
#include "game/OptionNode.h"

#include "audio/PlatformAudio.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "foundation/SyncSlider.h"
#include "game/GameScene.h"
#include "platform/core/Format.h"
#include "platform/scene/Director.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"

namespace orbit {
namespace {

constexpr auto kPageLayout = "pause_node.csb";
// Frame 5 is the page at rest: the opening ends there, the options open from there, and
// reGoOption() jumps back to it after the closing frames have run on to 35.
constexpr FrameRange kPageOpens{0, 5}, kPageCloses{30, 40}, kOptionsOpen{5, 20}, kOptionsClose{15, 35};
// The state stays Options for this long, so the page's buttons do not respond until reGoOption()
// has run.
constexpr float kOptionsCloseSeconds = 0.5f;

// Each slider bears the other's name.
constexpr auto kSyncSlider = "all_ctrl/Slider_sfxvol";
constexpr auto kVolumeSlider = "all_ctrl/Slider_sync";
constexpr auto kQuitButton = "all_ctrl/bottom_ctrl/Button_4";

void showSync(Node* page, int milliseconds) { setText(page, "all_ctrl/sync_numb", syncText(milliseconds)); }

void click() { PlatformAudio::GetPlatformAudio()->PlaySource(CGameOption::getInstance()->preloaded.pauseButton); }

/// The page fades over a play that is running again, and must not take the touches that are meant for its notes.
void setPageTouchable(Node* page, bool touchable) {
    for (const char* button : {"Button_1", "Button_2", "Button_3", "Button_4"}) {
        setTouchEnabled(nodeAt(page, "all_ctrl/bottom_ctrl"), button, touchable);
    }
}

std::string pageLayout() { return localizedLayout(kPageLayout); }

}  // namespace

bool COptionNode::init() {
    m_page = addChild(loadLayout(pageLayout()), 0, "PausePage");
    m_restartPopup = addChild(loadLayout(localizedLayout("restart.csb")), 0, "RestartPopup");
    m_quitPopup = addChild(loadLayout(localizedLayout("quit.csb")), 0, "QuitPopup");
    // Popups are loaded up front and only shown or hidden afterwards.
    for (Node* popup : {m_restartPopup, m_quitPopup}) orbit::setVisible(popup, "", false);
    setPosition(kScreenCentre);
    // Has to follow the loading above, because the handlers are attached to controls found inside
    // the three layouts.
    bindButton();
    return true;
}

void COptionNode::bindButton() {
    const auto bind = [this](Node* root, const char* path, void (COptionNode::*handler)()) {
        onTouch(root, path, [this, handler](Widget*, TouchEvent event) {
            // Acts on the end of a touch alone; the other phases of the same touch would otherwise
            // run the handler again.
            if (event == TouchEvent::Ended) (this->*handler)();
        });
    };
    bind(m_page, "all_ctrl/bottom_ctrl/Button_1", &COptionNode::optionResume);
    bind(m_page, "all_ctrl/bottom_ctrl/Button_2", &COptionNode::optionRestart);
    bind(m_page, "all_ctrl/bottom_ctrl/Button_3", &COptionNode::optionOption);
    bind(m_page, kQuitButton, &COptionNode::optionQuit);
    bind(m_page, "all_ctrl/bottom_ctrl_0/Button_cancel", &COptionNode::optionCancel);
    bind(m_page, "all_ctrl/bottom_ctrl_0/Button_ok", &COptionNode::optionOk);
    bind(m_restartPopup, "Button_ok", &COptionNode::restartPopupOk);
    bind(m_restartPopup, "Button_cancel", &COptionNode::restartPopupCancel);
    bind(m_quitPopup, "Button_ok", &COptionNode::quitPopupOk);
    bind(m_quitPopup, "Button_cancel", &COptionNode::quitPopupCancel);
    if (auto* slider = nodeAt<Slider>(m_page, kSyncSlider)) {
        slider->onChange(std::bind_front(&COptionNode::ChangeSync, this));
    }
    if (auto* slider = nodeAt<Slider>(m_page, kVolumeSlider)) {
        slider->onChange(std::bind_front(&COptionNode::ChangeFxVolume, this));
    }
}

CGameScene* COptionNode::scene() const { return dynamic_cast<CGameScene*>(parent()); }

// After a resume m_state is still Page, so it is the scene's own flag that tells a closing page
// from an open one. A menu without a CGameScene as its parent is never on the page.
bool COptionNode::isOnPage() const { return m_state == State::Page && scene() && scene()->isShowOption(); }

// Going to the background brings the menu up anew, whatever was open in it.
void COptionNode::showPause() {
    m_state = State::Page;
    for (Node* popup : {m_restartPopup, m_quitPopup}) orbit::setVisible(popup, "", false);
    // Undoes what an earlier visit may have left behind: optionOption() disables the quit button,
    // and optionResume() makes the page's buttons untouchable.
    setEnabled(m_page, kQuitButton, true);
    setPageTouchable(m_page, true);
    showSavedSettings();
    playFrames(m_page, pageLayout(), kPageOpens);
}

void COptionNode::back() {
    // Goes through the same handlers as the buttons, so their state checks apply here too.
    switch (m_state) {
        case State::Page: return optionResume();
        case State::Options: return optionCancel();
        case State::RestartPopup: return restartPopupCancel();
        case State::QuitPopup: return quitPopupCancel();
    }
}

void COptionNode::optionResume() {
    if (!isOnPage()) return;
    scene()->gameResumeButton();
    setPageTouchable(m_page, false);
    // The click sounds only if the closing frames could be played.
    if (playFrames(m_page, pageLayout(), kPageCloses)) click();
}

void COptionNode::optionRestart() { openPopup(m_restartPopup, State::RestartPopup); }

void COptionNode::optionQuit() { openPopup(m_quitPopup, State::QuitPopup); }

void COptionNode::openPopup(Node* popup, State state) {
    // Once a popup is open the state is no longer Page, which keeps a second one from opening over
    // it.
    if (!isOnPage() || !popup) return;
    click();
    popup->setVisible(true);
    m_state = state;
}

// The popup exists whenever this runs: openPopup() enters a popup state only with a popup at hand,
// and the buttons that lead here sit inside it.
void COptionNode::closePopup(Node* popup) {
    click();
    popup->setVisible(false);
    m_state = State::Page;
}

void COptionNode::restartPopupOk() {
    click();
    // The old play is told to restart before the new scene is constructed.
    if (CGameScene* play = scene()) play->restart();
    Director::get().replaceScene(make<CGameScene>());
}

void COptionNode::quitPopupOk() {
    click();
    // A play that is given up still counts, so the play count goes up by one before the scene is
    // left.
    repository().SetUserInfoPlayCount(addClamped(repository().GetUserInfo().playcount, 1));
    Director::get().replaceScene(routes::makeMusicSelectScene());
}

void COptionNode::optionOption() {
    if (!isOnPage()) return;
    click();
    m_state = State::Options;
    playFrames(m_page, pageLayout(), kOptionsOpen);
    // Stays disabled until closeOptions() or showPause() enables it again.
    setEnabled(m_page, kQuitButton, false);
}

void COptionNode::optionCancel() {
    if (m_state != State::Options) return;
    // Dragging has touched only the sliders and labels, so showing the stored values is enough to
    // discard the changes.
    showSavedSettings();
    closeOptions();
}

void COptionNode::optionOk() {
    if (m_state != State::Options) return;
    CGameOption& options = *CGameOption::getInstance();
    // The settings take the sliders' values only here, and fileSave() has to come after both
    // assignments to include them.
    options.sync = getSync();
    options.volume = getFxVolume();
    options.fileSave();
    closeOptions();
}

void COptionNode::closeOptions() {
    click();
    playFrames(m_page, pageLayout(), kOptionsClose);
    setEnabled(m_page, kQuitButton, true);
    // A second tap must not leave a return pending that would bring the page up over the resumed play.
    stopAllActions();
    after(kOptionsCloseSeconds, [this] { reGoOption(); });
}

void COptionNode::reGoOption() {
    m_state = State::Page;
    showFrame(m_page, pageLayout(), kPageOpens.to);
}

void COptionNode::showSavedSettings() {
    changeUiSync(CGameOption::getInstance()->sync);
    changeUiVolume(static_cast<int>(CGameOption::getInstance()->volume));
}

// Works from the slider's whole percent, so the result is one of the slider's steps even if the
// stored setting lies between two. A missing slider reads as 0.
int COptionNode::getSync() const {
    const auto* slider = nodeAt<Slider>(m_page, kSyncSlider);
    return slider ? syncOfPercent(static_cast<float>(slider->percent())) : 0;
}

int COptionNode::getFxVolume() const {
    const auto* slider = nodeAt<Slider>(m_page, kVolumeSlider);
    return slider ? slider->percent() : 0;
}

void COptionNode::setSync(int milliseconds) {
    CGameOption::getInstance()->sync = milliseconds;
    changeUiSync(milliseconds);
}

void COptionNode::setFxVolume(int percent) {
    CGameOption::getInstance()->volume = percent;
    changeUiVolume(percent);
}

// Updates the label during a drag; the setting itself waits for optionOk().
void COptionNode::ChangeSync(Slider* slider) { showSync(m_page, syncOfPercent(static_cast<float>(slider->percent()))); }

// The label shows the setting itself, which may lie between two of the slider's steps.
void COptionNode::changeUiSync(int milliseconds) {
    const float percent = syncPercent(milliseconds);
    // The slider gets the whole percent and the label the exact one: at 52.5 the slider stands at
    // 52, while the text is worked out from 52.5.
    setPercent(m_page, kSyncSlider, std::trunc(percent));
    showSync(m_page, syncOfPercent(percent));
}

void COptionNode::changeUiVolume(int percent) {
    setPercent(m_page, kVolumeSlider, static_cast<float>(percent));
    orbit::setText(m_page, "all_ctrl/vol_numb_0", format("%d%%", percent));
}

}  // namespace orbit
