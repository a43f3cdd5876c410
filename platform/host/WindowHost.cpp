/*
 * Runs an application in a visible window: it turns SDL events into touches, keys and text, then
 * runs and presents frames until the director is ending. Mouse, touch screen and mapped keys all
 * become fingers in m_fingers, and touch() passes them on to the input module. Events come in
 * window units with y downwards, and toDesign() converts them to the design's coordinates. Drawing
 * uses the drawable's pixels instead, which can be more numerous on a high-density screen.
 */
#include "platform/host/WindowHost.h"

#include <SDL.h>

#include "platform/core/Browser.h"
#include "platform/host/FrameClock.h"
#include "platform/host/SoundOutput.h"
#include "platform/scene/Director.h"

namespace orbit {
namespace {

constexpr float kWheelStep = 72;

/// Some drivers agree to vsync and then do not wait. This finds them out by frames that keep coming too soon.
class VsyncWatch {
public:
    // Needs the window's GL context to be current, as the swap interval belongs to that context.
    explicit VsyncWatch(SDL_Window* window) : m_window(window), m_works(SDL_GL_SetSwapInterval(1) == 0) {}

    bool works(float frameTime) {
        m_elapsed += frameTime;
        if (m_works && ++m_frames == kSampleFrames) {
            SDL_DisplayMode mode{};
            SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
            // On a 60 Hz display the limit is 72 frames a second: 30 frames in 0.5 s make 60 and
            // pass, 30 in 0.2 s make 150 and fail. An unknown rate counts as 60. After a failure
            // m_works stays false, and the loop paces itself from then on.
            m_works = kSampleFrames / m_elapsed < 1.2f * (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
            m_frames = 0, m_elapsed = 0;
        }
        return m_works;
    }

private:
    static constexpr int kSampleFrames = 30;

    SDL_Window* m_window;
    bool m_works;
    int m_frames = 0;
    float m_elapsed = 0;
};

}  // namespace

bool WindowHost::run() {
    Director& director = Director::get();
    browser::setOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    const SurfaceAttributes surface = m_application.surfaceAttributes();
    // The launch comes before the display because the window's title and size are read from the
    // director afterwards.
    if (m_application.launch() && director.window()) {
        m_display = Display::open(director.window()->title, director.window()->size, surface,
                                  m_options.fullscreen ? Display::Mode::Fullscreen : Display::Mode::Window);
    }
    if (m_display) {
        // Where the system draws a keyboard of its own, it covers the lower part of the window; a desktop's does not.
        input::setKeyboardCoversScreen(SDL_HasScreenKeyboardSupport() == SDL_TRUE);
        loop();
    }
    // m_display is a member, so the renderer and its context still exist while the director shuts
    // down.
    director.shutDown();
    return m_display != nullptr;
}

void WindowHost::loop() {
    const Director& director = Director::get();
    // Lives only as long as the loop, so nothing pulls the mixer any more when run() shuts the
    // director down.
    const SoundOutput sound(SoundOutput::Device::Default);
    VsyncWatch vsync(m_display->window());
    FrameClock clock;
    while (!director.isEnding()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        followKeyboardOwner();
        const float dt = clock.lap();
        runFrame(dt);
        // While the director is not animating, runFrame() presents nothing, so no buffer swap
        // waits; without this sleep the loop would spin.
        if (!vsync.works(dt) || !director.isAnimating()) clock.awaitNextFrame(director.frameInterval());
    }
}

void WindowHost::present() {
    Director& director = Director::get();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_display->window(), &width, &height);
    const PixelRect viewport = letterbox(director.designSize(), width, height);
    // A viewport 1920 pixels wide for a design 960 wide gives 2 pixels per point.
    director.draw(m_drawList, viewport.width / director.designSize().width);
    m_display->renderer().present(m_drawList, viewport);
    SDL_GL_SwapWindow(m_display->window());
    // The callback is taken out before it is called, so it runs once.
    if (m_options.onFirstFrame) std::exchange(m_options.onFirstFrame, nullptr)();
}

void WindowHost::handle(const SDL_Event& event) {
    const auto mouse = [&](TouchEvent what, Uint32 device, int x, int y) {
        // SDL repeats a touch screen's first finger as a mouse.
        if (device != SDL_TOUCH_MOUSEID) touch(what, {Source::Mouse, 0}, toDesign({float(x), float(y)}));
    };
    const auto finger = [&](TouchEvent what) {
        // Touchpads and the like do not report places on the screen, so their fingers are ignored.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        int width = 0, height = 0;
        SDL_GetWindowSize(m_display->window(), &width, &height);
        // SDL gives finger positions as fractions of the window, from 0 to 1, hence the
        // multiplication.
        touch(what, {Source::Screen, event.tfinger.fingerId},
              toDesign({event.tfinger.x * width, event.tfinger.y * height}));
    };
    TextInput* const typing = input::keyboardOwner();

    switch (event.type) {
        case SDL_QUIT: return Director::get().end();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                setInBackground(false);
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return mouse(event.button.state == SDL_PRESSED ? TouchEvent::Began : TouchEvent::Ended, event.button.which,
                         event.button.x, event.button.y);
        // Motion with no button held finds no finger in m_fingers, and touch() drops it.
        case SDL_MOUSEMOTION: return mouse(TouchEvent::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            // The sign is turned round: one notch up, preciseY = 1, gives an amount of -72 in y.
            return input::wheel(toDesign({float(event.wheel.mouseX), float(event.wheel.mouseY)}),
                                Vec2{event.wheel.preciseX, event.wheel.preciseY} * -kWheelStep);
        case SDL_FINGERDOWN: return finger(TouchEvent::Began);
        case SDL_FINGERMOTION: return finger(TouchEvent::Moved);
        case SDL_FINGERUP: return finger(TouchEvent::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_TEXTINPUT: return typing ? typing->insertText(event.text.text) : void();
        case SDL_TEXTEDITING: return typing ? typing->showComposition(event.edit.text) : void();
    }
}

void WindowHost::handleKey(const SDL_Event& event) {
    const SDL_Scancode key = event.key.keysym.scancode;
    // Releases are handled even while text is being typed, so a finger that a key put down before
    // the keyboard opened still gets lifted.
    if (event.type == SDL_KEYUP) {
        if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK) input::keyReleased(Key::Back);
        // With no location the finger is lifted where it last was.
        touch(TouchEvent::Ended, {Source::Key, key}, std::nullopt);
    } else if (TextInput* typing = input::keyboardOwner()) {
        if (key == SDL_SCANCODE_BACKSPACE) typing->eraseLetter();
        if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) typing->closeKeyboard();
    } else if (!event.key.repeat && m_options.fingerForKey) {
        if (const auto location = m_options.fingerForKey(SDL_GetScancodeName(key))) {
            touch(TouchEvent::Began, {Source::Key, key}, location);
        }
    }
}

// Gives each finger a small id for as long as it is down. A Began must carry a location, for it is
// dereferenced unchecked; later events for a key that is not in m_fingers are dropped.
void WindowHost::touch(TouchEvent event, FingerKey key, std::optional<Vec2> location) {
    if (event == TouchEvent::Began) {
        // A touch on the black borders is none.
        if (!Rect::of(Director::get().designSize()).contains(*location)) return;
        // Takes the lowest free id: with 0 and 2 down, the next finger gets 1.
        int id = 0;
        while (std::ranges::any_of(m_fingers, [id](const auto& down) { return down.second.id == id; })) ++id;
        // If the key is still down here, its entry and its old id stay.
        m_fingers.try_emplace(key, Touch{id});
    }
    const auto down = m_fingers.find(key);
    if (down == m_fingers.end()) return;
    if (location) down->second.location = *location;
    input::touch(event, {down->second});
    if (event == TouchEvent::Ended) m_fingers.erase(down);
}

void WindowHost::followKeyboardOwner() {
    // Text input is off otherwise: an input method would take the keys of a play for itself.
    const TextInput* owner = input::keyboardOwner();
    // Acts only when SDL's state differs from what is wanted, so it can be called in every pass of
    // the loop.
    if (bool{owner != nullptr} == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!owner) return SDL_StopTextInput();

    const PixelRect viewport = windowViewport();
    const Size design = Director::get().designSize();
    const Rect area = owner->textArea();
    const auto scaled = [&](float points) { return static_cast<int>(points * viewport.width / design.width); };
    // SDL measures from the top, the design from the bottom: in a design 640 high at scale 1, an
    // area whose maxY is 140 starts 500 below the viewport's top.
    const SDL_Rect inWindow{viewport.x + scaled(area.x), viewport.y + scaled(design.height - area.maxY()),
                            scaled(area.width), scaled(area.height)};
    SDL_SetTextInputRect(&inWindow);
    SDL_StartTextInput();
}

PixelRect WindowHost::windowViewport() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_display->window(), &width, &height);
    return letterbox(Director::get().designSize(), width, height);
}

// Points on the black borders give fractions outside 0 to 1; touch() relies on that to reject
// them.
Vec2 WindowHost::toDesign(Vec2 inWindow) const {
    const PixelRect viewport = windowViewport();
    return Director::get().designSize().at(
        {(inWindow.x - viewport.x) / viewport.width, 1 - (inWindow.y - viewport.y) / viewport.height});
}

}  // namespace orbit
