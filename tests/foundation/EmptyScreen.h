/*
 * Gives tests of the lower layers a running but empty scene without the rest of the game. The
 * fixture is itself the application that the headless host launches; a test moves time on by
 * run(), since the clock is virtual, and touches one fixed point of the screen.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Files.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/scene/Director.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {

/// An empty running scene with the baked assets, a fresh writable folder and the virtual clock.
class EmptyScreen : public testing::Test, private Application {
protected:
    static constexpr float kFrame = 1.f / 60;

    Scene& scene() { return *Director::get().runningScene(); }

    void run(float seconds) {
        // Time passes in whole frames, rounded to the nearest: 10 seconds are 600 frames, and less
        // than half a frame is none.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) host.frame(kFrame);
    }

    static void touch(TouchEvent event, int finger = 0) { input::touch(event, {{finger, {568, 320}, {}}}); }
    static void tap() {
        touch(TouchEvent::Began);
        touch(TouchEvent::Ended);
    }

    // Declared before the host because launch() reads its path, and destroyed after it for the
    // same reason.
    TempFolder folder;
    HeadlessHost host{*this, HeadlessHost::Clock::Virtual};

private:
    bool launch() override {
        files::setRoot(ORBITUNE_RES_DIR);
        files::setWritablePath(folder.path());
        Director::get().replaceScene(make<Scene>());
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
    SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8}; }
};

}  // namespace orbit::test
