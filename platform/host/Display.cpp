/*
 * Opens an SDL window with an OpenGL ES 3 context and a renderer, shows the system's message box
 * and fits the design's shape into a window. Display::open() goes from video subsystem to window,
 * context and renderer, since each step needs the one before. When a step after the first fails,
 * the half-built Display is destroyed on return, and its destructor undoes just what exists.
 */
#include "platform/host/Display.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/ui/MessageBox.h"

namespace orbit {
namespace {

// SDL reads these when it creates the window and the context, so they must be set before both.
void request(SurfaceAttributes surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

Uint32 windowFlags(Display::Mode mode) {
    if (mode == Display::Mode::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (mode == Display::Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// The null result converts to an empty unique_ptr, so a caller can log and give up in one
// statement.
std::nullptr_t fail(const char* what) {
    logLine("%s: %s", what, SDL_GetError());
    return nullptr;
}

}  // namespace

std::unique_ptr<Display> Display::open(const std::string& title, Size size, SurfaceAttributes surface, Mode mode) {
    if (mode == Mode::Offscreen) {
        // Override priority beats the environment variable for the driver. The hint must precede
        // SDL_InitSubSystem, which chooses the driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot open the display");

    // From here on the destructor balances the successful SDL_InitSubSystem, on early returns too.
    std::unique_ptr<Display> display(new Display);
    // Without a display, and unasked, SDL falls back to drawing where nobody sees it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        logLine("cannot open the display: there is neither an X11 nor a Wayland one");
        return nullptr;
    }
    request(surface);
    display->m_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), windowFlags(mode));
    if (!display->m_window) return fail("cannot open a window for OpenGL ES 3");
    display->m_context = SDL_GL_CreateContext(display->m_window);
    if (!display->m_context) return fail("cannot create an OpenGL ES 3 context");
    display->m_renderer = Renderer::create();
    return display->m_renderer ? std::move(display) : nullptr;
}

// The renderer has to go while its context exists; left to the member's own destruction, it would
// go after this body.
Display::~Display() {
    m_renderer.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool showAlert(const std::string& title, const std::string& text) {
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                      0, okText()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &ok, nullptr};
    if (int pressed = 0; SDL_ShowMessageBox(&box, &pressed) == 0) return true;
    logLine("cannot show a box of the system's own: %s", SDL_GetError());
    return false;
}

// A 960x640 design in a 1920x1080 window has the scale min(2, 1.6875), so it gets 1620x1080 at x =
// 150, y = 0. The minimum of 1 keeps a tiny window from giving a zero size, by which callers
// divide.
PixelRect letterbox(Size design, int windowWidth, int windowHeight) {
    const float scale = std::min(windowWidth / design.width, windowHeight / design.height);
    const int width = std::max(static_cast<int>(std::lround(design.width * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(design.height * scale)), 1);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace orbit

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, what its globals still point to would be reported as leaked.
extern "C" [[gnu::weak]] int dlclose(void*) noexcept { return 0; }
#endif
