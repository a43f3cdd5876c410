/*
 * Turns draw lists into GL calls with one program and one vertex buffer, whose state the
 * constructor sets once and the drawing methods rely on. Before a list is drawn, the surfaces of
 * its batches are filled: waiting patches are copied in, and a waiting drawing is rendered through
 * the same path, so lists nest. This comes first because a nested drawing replaces the vertices
 * and leaves framebuffer 0 bound. Then the target is cleared and the batches are drawn in order.
 */
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <utility>

#include "platform/core/Log.h"

namespace orbit {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec4 view;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    vUv = uv;
    vColor = color;
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 result;
void main() { result = texture(picture, vUv) * vColor; })";

// A shader that fails to compile makes the link fail, which create() reports. glDeleteShader only
// marks the shader here: GL keeps it while it is attached.
void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Byte components are normalised, so 255 reaches the shader as 1. The offset counts from the start
// of the buffer bound at the time of the call.
void attribute(GLuint index, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

// glClear obeys the scissor and the masks, which the last batch drawn may have left narrow or
// closed.
void clear(float alpha) {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// A batch either tests the stencil and writes colour, or writes the stencil and no colour. With
// bits 6 and expected 2, a test passes where the bit of value 2 is set and that of value 4 is not.
// Set with bits 4 writes 4 through the mask 4, so the other bits stay.
void apply(const DrawList::Stencil& stencil) {
    using Use = DrawList::Stencil::Use;
    const bool testing = stencil.use == Use::Test;
    stencil.bits ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    glColorMask(testing, testing, testing, testing);
    glStencilMask(testing ? 0 : stencil.bits);
    glStencilFunc(testing ? GL_EQUAL : GL_ALWAYS, stencil.use == Use::Set ? stencil.bits : stencil.expected,
                  stencil.bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

// Mipmaps are built at the first minified use. The filter belongs to the texture, so it is set
// again at each bind: the previous batch may have wanted the other one.
void bind(Surface& surface, bool minified) {
    glBindTexture(GL_TEXTURE_2D, surface.glName);
    if (minified && !std::exchange(surface.hasMipmaps, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 4);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void allocate(Surface& surface) {
    glGenTextures(1, &surface.glName);
    glBindTexture(GL_TEXTURE_2D, surface.glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface.width, surface.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

int rounded(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

std::unique_ptr<Renderer> Renderer::create() {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return std::unique_ptr<Renderer>(new Renderer(program));

    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logLine("the shaders do not build: %s", reason.data());
    return nullptr;
}

Renderer::Renderer(unsigned program) : m_program(program) {
    glUseProgram(m_program);
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    attribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    glEnable(GL_BLEND);
    // The colours are premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteProgram(m_program);
}

void Renderer::present(const DrawList& list, const PixelRect& viewport) {
    prepare(list);
    clear(1);
    draw(list, viewport, false);
}

// Rounds to whole pixels: 100.3 points at 2 pixels per point give 201. The pixels are read inside
// drawInto(), while its framebuffer is still bound.
Image Renderer::capture(const DrawList& list) {
    Surface target(rounded(list.size().width * list.pixelsPerPoint()),
                   rounded(list.size().height * list.pixelsPerPoint()));
    allocate(target);
    Image image = Image::blank(target.width, target.height);
    drawInto(target, list, 1,
             [&] { glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data()); });
    return image;
}

void Renderer::finish() { glFinish(); }

void Renderer::prepare(const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) upload(*batch.surface);
}

// Takes the patches and the drawing out of the surface, so one that several batches use is filled
// once. A drawing clears the surface first and so replaces the patches.
void Renderer::upload(Surface& surface) {
    if (!surface.glName) allocate(surface);
    for (const auto& [x, y, image] : std::exchange(surface.patches, {})) {
        glBindTexture(GL_TEXTURE_2D, surface.glName);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    if (const auto drawing = std::exchange(surface.drawing, nullptr)) drawInto(surface, *drawing, 0);
}

// The surface must already have its texture. The stencil buffer lasts for this call.
void Renderer::drawInto(Surface& surface, const DrawList& list, float alpha, const std::function<void()>& then) {
    prepare(list);
    GLuint frame = 0, stencil = 0;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, surface.width, surface.height);
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.glName, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);

    clear(alpha);
    draw(list, {0, 0, surface.width, surface.height}, true);
    if (then) then();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    glDeleteRenderbuffers(1, &stencil);
}

// `view` maps points to clip space. In a list 100 high, y = 100 goes to 1 for the window but to -1
// off screen, which makes row 0 the top row, as in an Image.
void Renderer::draw(const DrawList& list, const PixelRect& viewport, bool topRowFirst) {
    const Size size = list.size();
    const float up = topRowFirst ? -1 : 1;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glUniform4f(glGetUniformLocation(m_program, "view"), 2 / size.width, 2 * up / size.height, -1, -up);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices()) * GLsizeiptr{sizeof(DrawList::Vertex)},
                 list.vertices().data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);

    const Vec2 scale{viewport.width / size.width, viewport.height / size.height};
    for (const DrawList::Batch& batch : list.batches()) {
        const Rect& clip = batch.clip;
        // The scissor counts from row 0 of the target. With the top row first, a clip at y = 10
        // that is 20 high, in a list 100 high, starts at 100 - 30 = 70 points.
        glScissor(viewport.x + rounded(clip.x * scale.x),
                  viewport.y + rounded((topRowFirst ? size.height - clip.maxY() : clip.y) * scale.y),
                  rounded(clip.width * scale.x), rounded(clip.height * scale.y));
        apply(batch.stencil);
        bind(*batch.surface, batch.minified);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
    }
}

}  // namespace orbit
