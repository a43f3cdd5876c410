#pragma once

#include <map>
#include <vector>

#include "platform/host/Display.h"
#include "platform/host/Host.h"
#include "platform/input/Input.h"

union SDL_Event;

namespace orbit {

/// Runs an application in a window, with real time, sound and input.
class WindowHost : public Host {
public:
    struct Options {
        bool fullscreen = false;
        /// Where a key, named by its place on a US keyboard, puts a finger just now; nothing for a key that is none.
        std::function<std::optional<Vec2>(std::string_view key)> fingerForKey;
        std::function<void()> onFirstFrame;
    };

    WindowHost(Application& application, Options options) : Host(application), m_options(std::move(options)) {}

    /// Returns when the application has ended or the window was closed; false when there could be no window.
    bool run();

private:
    enum class Source { Mouse, Screen, Key };
    using FingerKey = std::pair<Source, int64_t>;

    void loop();
    void present() override;
    std::optional<Image> grab() override { return m_display->renderer().capture(m_drawList); }

    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void touch(TouchEvent event, FingerKey key, std::optional<Vec2> location);
    void followKeyboardOwner();
    PixelRect windowViewport() const;
    Vec2 toDesign(Vec2 inWindow) const;

    Options m_options;
    std::unique_ptr<Display> m_display;
    std::map<FingerKey, Touch> m_fingers;
};

}  // namespace orbit
