/*
 * Draws the picture controls and turns touches into a check box's state or a slider's percentage.
 * Button and Slider build on ImageView's drawing, and CheckBox on Button's, each adding its own
 * layers on top. Bars and sliders share drawShare() for their filled part. State changes come
 * before the handlers are called, so a handler reads the new value.
 */
#include "platform/ui/Controls.h"

#include "platform/scene/Label.h"

namespace orbit {
namespace {

// Tints for a button that has no picture of its own for the pressed or disabled state.
constexpr Color kPressedShade{200, 200, 200}, kDisabledShade{110, 110, 110};
/// A slider's track is thin; a finger may land this far from it.
constexpr float kSliderReach = 20;

/// A sliced picture keeps both its ends; a plain one is cut off.
void drawShare(DrawList& list, const Skin& skin, Size size, float share, bool fromRight, const Paint& paint) {
    if (!skin) return;
    // For a width of 200 and a share of 0.25 this gives x from 0 to 50, or from 150 to 200 when
    // filled from the right.
    const auto part = [&](Size whole) {
        return Rect{fromRight ? whole.width * (1 - share) : 0, 0, whole.width * share, whole.height};
    };
    if (skin.slice == Slice{}) {
        // The same share is cut from the texture and from the target, so the picture is uncovered
        // rather than squeezed.
        list.picture(*skin.texture, part(skin.texture->size), part(size), paint);
    } else {
        skin.draw(list, part(size), paint);
    }
}

}  // namespace

// A widget without a size of its own takes that of its picture.
Size ImageView::size() const { return Widget::size().empty() && m_skin ? m_skin.texture->size : Widget::size(); }

void ImageView::draw(DrawList& list, const Paint& paint) {
    m_skin.draw(list, Rect::of(size()), {paint.transform, paint.tint, m_blend});
}

void Button::setTitle(Label* title) {
    if (m_title) m_title->removeFromParent();
    m_title = addChild(title);
    // Centred by the button's size at this moment.
    if (m_title) m_title->setPosition(size().centre());
}

std::string Button::text() const { return m_title ? m_title->text() : std::string(); }

void Button::setText(const std::string& text) {
    if (!m_title) setTitle(make<Label>());
    if (m_title) m_title->setText(text);
}

void Button::draw(DrawList& list, const Paint& paint) {
    if (isEnabled() && !isPressed()) return ImageView::draw(list, paint);
    // Disabled wins over pressed.
    const Skin& own = isEnabled() ? m_pressedSkin : m_disabledSkin;
    if (own) return own.draw(list, Rect::of(size()), paint);
    ImageView::draw(list, {paint.transform, paint.tint * (isEnabled() ? kPressedShade : kDisabledShade)});
}

void CheckBox::touched(TouchEvent event, const Touch&) {
    if (event != TouchEvent::Ended) return;
    m_selected = !m_selected;
    // The handler is called through a copy, so it may set another one while it runs.
    if (const auto handler = m_onToggle) handler(this);
}

void CheckBox::draw(DrawList& list, const Paint& paint) {
    Button::draw(list, paint);
    if (m_selected && !showsDisabledImage()) m_checkedSkin.draw(list, Rect::of(size()), paint);
}

void LoadingBar::draw(DrawList& list, const Paint& paint) {
    drawShare(list, m_skin, size(), m_percent / 100, m_reversed, paint);
}

bool Slider::contains(Vec2 location) const {
    // The reach is in the slider's own units: a 200 by 10 track takes touches from -20 to 220
    // across and from -20 to 30 down.
    const Rect reach{-kSliderReach, -kSliderReach, size().width + 2 * kSliderReach, size().height + 2 * kSliderReach};
    return reach.contains(toWorld().inverse()(location));
}

void Slider::touched(TouchEvent event, const Touch& touch) {
    const float share = toWorld().inverse()(touch.location).x / size().width;
    // A width of 0 makes the share infinite or NaN, which is dropped here. A cancelled touch
    // leaves the last percentage standing.
    if (event == TouchEvent::Cancelled || !std::isfinite(share)) return;
    const auto percent = static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * 100));
    // Stores the new value and compares the old one: on a width of 200, moving from x 50 to 50.6
    // stays at 25 percent, and the handler is not called.
    if (std::exchange(m_percent, percent) == percent) return;
    if (const auto handler = m_onChange) handler(this);
}

void Slider::draw(DrawList& list, const Paint& paint) {
    const float share = m_percent / 100.f;
    ImageView::draw(list, paint);
    drawShare(list, m_bar, size(), share, false, paint);
    if (!m_thumb) return;
    const Size thumb = m_thumb.texture->size;
    // The thumb is centred on the end of the filled part, so half of it hangs over the track at 0
    // and at 100 percent.
    const Vec2 corner = size().at({share, 0.5f}) - thumb.centre();
    m_thumb.draw(list, {corner.x, corner.y, thumb.width, thumb.height}, paint);
}

}  // namespace orbit
