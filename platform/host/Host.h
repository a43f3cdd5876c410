#pragma once

#include "platform/host/Application.h"
#include "platform/render/DrawList.h"

namespace orbit {

/// What the window and the headless host have in common: the order of a frame and the way to the background.
class Host {
public:
    explicit Host(Application& application) : m_application(application) {}
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    void setInBackground(bool background);

protected:
    /// Everything after the input.
    void runFrame(float dt);
    virtual void present() = 0;
    virtual std::optional<Image> grab() = 0;

    Application& m_application;
    DrawList m_drawList;

private:
    bool m_inBackground = false;
};

}  // namespace orbit
