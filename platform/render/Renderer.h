#pragma once

#include <functional>
#include <memory>

#include "platform/render/DrawList.h"

namespace orbit {

/// Turns draw lists into pixels with OpenGL ES 3. It lives inside the life of one current context.
class Renderer {
public:
    /// Null, and a log line, when the shaders do not build.
    static std::unique_ptr<Renderer> create();
    ~Renderer();

    /// Clears the window to black and draws the list into `viewport`.
    void present(const DrawList& list, const PixelRect& viewport);
    /// Draws the list off screen, on black, at its own resolution.
    Image capture(const DrawList& list);
    /// Returns when everything asked for has been rasterised.
    void finish();

private:
    explicit Renderer(unsigned program);

    void prepare(const DrawList& list);
    void upload(Surface& surface);
    void drawInto(Surface& surface, const DrawList& list, float alpha, const std::function<void()>& then = {});
    void draw(const DrawList& list, const PixelRect& viewport, bool topRowFirst);

    unsigned m_program;
    unsigned m_buffer = 0;
};

}  // namespace orbit
