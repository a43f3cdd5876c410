#pragma once

#include <memory>
#include <string>

#include "platform/host/Application.h"
#include "platform/render/Renderer.h"

struct SDL_Window;

namespace orbit {

/// An SDL window with its GL context and the renderer in it.
class Display {
public:
    enum class Mode { Window, Fullscreen, Offscreen };

    /// Null, and a log line that says why, where there is no display or no OpenGL ES 3.
    static std::unique_ptr<Display> open(const std::string& title, Size size, SurfaceAttributes surface, Mode mode);
    ~Display();

    SDL_Window* window() const { return m_window; }
    Renderer& renderer() const { return *m_renderer; }

private:
    Display() = default;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

/// A box of the system's own, for when the game has no window. It waits for the player, where there is a display;
/// false, and a log line that says why, where it cannot be shown.
bool showAlert(const std::string& title, const std::string& text);

/// The largest rectangle of the design's shape that fits in the middle of the window.
PixelRect letterbox(Size design, int windowWidth, int windowHeight);

}  // namespace orbit
