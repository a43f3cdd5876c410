/*
 * Fixes the order of a frame and reports each change between foreground and background just once.
 */
#include "platform/host/Host.h"

#include "platform/input/Input.h"
#include "platform/scene/Director.h"
#include "platform/sound/MusicPlayer.h"

namespace orbit {

void Host::setInBackground(bool background) {
    if (std::exchange(m_inBackground, background) == background) return;
    if (!background) return m_application.enterForeground();
    input::cancelAllTouches();
    m_application.enterBackground();
}

void Host::runFrame(float dt) {
    Director& director = Director::get();
    if (!director.isAnimating()) return;
    MusicPlayer::get().update();
    director.step(dt);
    present();
    // Comes after present(), because a host's grab() may reuse the draw list that present() has
    // filled.
    director.serveCaptures([this] { return grab(); });
    director.endFrame();
}

}  // namespace orbit
