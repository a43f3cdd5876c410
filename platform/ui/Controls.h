#pragma once

#include "platform/ui/Widget.h"

namespace orbit {

/// A picture that can take touches. It has the picture's size until it is given another.
class ImageView : public Widget {
public:
    std::string image() const override { return m_skin.name(); }
    void setImage(const std::string& file) override { m_skin.load(file); }
    void setSlice(const Slice& slice) { m_skin.slice = slice; }
    void setBlend(Blend blend) { m_blend = blend; }
    Size size() const override;

protected:
    void draw(DrawList& list, const Paint& paint) override;
    /// Another picture, sliced like this widget's.
    Skin skinOf(const std::string& file) const { return {textures::load(file), m_skin.slice}; }

    Skin m_skin;

private:
    Blend m_blend = Blend::Normal;
};

class Label;

/// Without a picture for a state it darkens its own: a little while pressed, much while disabled.
class Button : public ImageView {
public:
    Button() { setTouchEnabled(true); }

    void setPressedImage(const std::string& file) { m_pressedSkin = skinOf(file); }
    void setDisabledImage(const std::string& file) { m_disabledSkin = skinOf(file); }
    /// Adds the label as a child, centred.
    void setTitle(Label* title);
    std::string text() const override;
    void setText(const std::string& text) override;

protected:
    void draw(DrawList& list, const Paint& paint) override;
    bool showsDisabledImage() const { return !isEnabled() && m_disabledSkin; }

private:
    Skin m_pressedSkin, m_disabledSkin;
    Ref<Node> m_title;
};

/// It has toggled by the time its handlers run.
class CheckBox : public Button {
public:
    void setCheckedImage(const std::string& file) { m_checkedSkin = skinOf(file); }
    bool isSelected() const { return m_selected; }
    /// Calls no handler.
    void setSelected(bool selected) { m_selected = selected; }
    void onToggle(std::function<void(CheckBox* sender)> handler) { m_onToggle = std::move(handler); }

protected:
    void touched(TouchEvent event, const Touch& touch) override;
    void draw(DrawList& list, const Paint& paint) override;

private:
    std::function<void(CheckBox*)> m_onToggle;
    Skin m_checkedSkin;
    bool m_selected = false;
};

/// Shows the left share of its picture or, reversed, the right.
class LoadingBar : public ImageView {
public:
    float percent() const { return m_percent; }
    void setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.f) : 0; }
    void setReversed(bool reversed) { m_reversed = reversed; }

protected:
    void draw(DrawList& list, const Paint& paint) override;

private:
    float m_percent = 100;
    bool m_reversed = false;
};

/// Its own picture is the track.
class Slider : public ImageView {
public:
    Slider() { setTouchEnabled(true); }

    void setBarImage(const std::string& file) { m_bar = skinOf(file); }
    void setThumbImage(const std::string& file) { m_thumb.load(file); }
    int percent() const { return m_percent; }
    /// Calls no handler.
    void setPercent(int percent) { m_percent = std::clamp(percent, 0, 100); }
    /// Runs when a finger changes the percentage.
    void onChange(std::function<void(Slider* sender)> handler) { m_onChange = std::move(handler); }

protected:
    bool contains(Vec2 location) const override;
    void touched(TouchEvent event, const Touch& touch) override;
    void draw(DrawList& list, const Paint& paint) override;

private:
    std::function<void(Slider*)> m_onChange;
    Skin m_bar, m_thumb;
    int m_percent = 0;
};

}  // namespace orbit
