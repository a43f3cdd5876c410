#pragma once

#include "platform/host/Application.h"

namespace orbit {

class CGameApplication : public Application {
public:
    /// The one application object; it lives as long as the process.
    static CGameApplication& instance();

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    SurfaceAttributes surfaceAttributes() const override;

private:
    CGameApplication() = default;
};

}  // namespace orbit
