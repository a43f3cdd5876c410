#pragma once

#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/scene/Director.h"
#include "tests/support/TempFolder.h"

namespace orbit {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Color c, std::ostream* out) { *out << +c.r << ',' << +c.g << ',' << +c.b << ',' << +c.a; }

/// The platform with an empty scene and no game on it. Files put into `folder` are found as assets.
class Stage : public testing::Test, private Application {
protected:
    void frames(int count, float dt = 1.f / 60) {
        while (count-- > 0) host.frame(dt);
    }
    Scene& scene() const { return *Director::get().runningScene(); }

    void finger(TouchEvent event, Vec2 at, int id = 0) { input::touch(event, {{id, at}}); }
    void tap(Vec2 at) { finger(TouchEvent::Began, at), finger(TouchEvent::Ended, at); }
    /// A callback that adds `word` to what has been said.
    auto say(std::string word) {
        return [this, word](auto&&...) { said += word; };
    }

    test::TempFolder folder;
    HeadlessHost host{*this, HeadlessHost::Clock::Virtual};
    std::string said;

private:
    bool launch() override {
        files::setRoot(folder.path());
        files::setWritablePath(folder.path());
        files::addSearchPath(ORBITUNE_RES_DIR);
        Director::get().replaceScene(make<Scene>());
        return true;
    }
    void enterBackground() override { Director::get().stopAnimation(); }
    void enterForeground() override { Director::get().startAnimation(); }
    SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
};

}  // namespace orbit
