#pragma once

namespace orbit {

/// Bits per pixel of the drawing surface.
struct SurfaceAttributes {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
};

/// What a host runs. It is called on the main thread.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual SurfaceAttributes surfaceAttributes() const = 0;
};

}  // namespace orbit
