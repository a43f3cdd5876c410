#pragma once

#include "platform/ui/Controls.h"

namespace orbit {

/// The options board. It changes the settings in memory only; the dashboard saves them when it ends.
class CDashboardOption : public Node {
public:
    bool init() override;

    void changeUiSync(int sync);
    void changeUiVolume(int volume);

    void ChangeSync(Slider* sender);
    void ChangeFxVolume(Slider* sender);
    /// For all check boxes, which it tells apart by name.
    void clickCheck(Widget* sender, TouchEvent event);
    void SpeedUp(Widget* sender);
    void SpeedDown(Widget* sender);

private:
    void bindControls();
    void showVoiceLevel();
    void showLinkedAccounts();
    void showSpeed();
    void changeSpeed(float speed);

    Node* m_layout = nullptr;
};

}  // namespace orbit
