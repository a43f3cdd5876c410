#pragma once

#include "platform/ui/Controls.h"

namespace orbit {

class CGameScene;

/// The pause menu of a single play, a child of its scene: resume, restart, quit, and the sync and volume sliders.
class COptionNode : public Node {
public:
    bool init() override;

    void showPause();
    /// Cancels whatever is open; on the pause page itself, resumes.
    void back();

    /// What the sliders show, in milliseconds and in percent.
    int getSync() const;
    int getFxVolume() const;
    /// These change the setting too, without saving it.
    void setSync(int milliseconds);
    void setFxVolume(int percent);

private:
    enum class State { Page, Options, RestartPopup, QuitPopup };

    void bindButton();
    void optionResume();
    void optionRestart();
    void optionOption();
    void optionQuit();
    void optionCancel();
    void optionOk();
    void restartPopupOk();
    void restartPopupCancel() { closePopup(m_restartPopup); }
    void quitPopupOk();
    void quitPopupCancel() { closePopup(m_quitPopup); }
    void ChangeSync(Slider* slider);
    void ChangeFxVolume(Slider* slider) { changeUiVolume(slider->percent()); }

    void changeUiSync(int milliseconds);
    void changeUiVolume(int percent);
    void showSavedSettings();
    void openPopup(Node* popup, State state);
    void closePopup(Node* popup);
    void closeOptions();
    void reGoOption();
    /// False while the page slides away after a resume.
    bool isOnPage() const;
    CGameScene* scene() const;

    Node* m_page = nullptr;
    Node* m_restartPopup = nullptr;
    Node* m_quitPopup = nullptr;
    State m_state = State::Page;
};

}  // namespace orbit
