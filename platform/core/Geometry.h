#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace orbit {

constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    float length() const { return std::sqrt(dot(*this)); }
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

inline constexpr Vec2 kAnchorCentre{0.5f, 0.5f};

struct Size {
    float width = 0, height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at(kAnchorCentre); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return size().empty(); }
    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
                std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it sends the two unit vectors and the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    static constexpr Affine translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    /// Of a map that flattens the plane, one that gives not-a-number, which lies in no rectangle.
    Affine inverse() const {
        const float area = xAxis.cross(yAxis);
        if (area == 0) return translation({NAN, NAN});
        const Affine turn{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        return {turn.xAxis, turn.yAxis, -turn(origin)};
    }
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 middle = (*this)(rect.centre());
        const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
        const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }
};

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color fromFloats(float r, float g, float b, float a = 1) {
        constexpr auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    static constexpr uint8_t multiply(uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); }

    constexpr Color operator*(Color o) const {
        return {multiply(r, o.r), multiply(g, o.g), multiply(b, o.b), multiply(a, o.a)};
    }
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kClear{0, 0, 0, 0};

constexpr float mix(float from, float to, float t) { return from * (1 - t) + to * t; }
constexpr Vec2 mix(Vec2 from, Vec2 to, float t) { return {mix(from.x, to.x, t), mix(from.y, to.y, t)}; }

}  // namespace orbit
