/*
 * Makes the nodes that layout entries describe. makeLayoutNode looks up the entry's type in a
 * table of builders, which read the members of their type through small readers with fallbacks;
 * skinned is the shared step for slice, picture and size. applyCommonMembers then goes over the
 * finished node with the node's own values as fallbacks, so a builder's or constructor's choice
 * stands where the entry is silent.
 */
#include "platform/ui/LayoutNodes.h"

#include <map>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Timeline.h"

namespace orbit {
namespace {

using Source = const Json::Value&;

float real(Source source, const char* key, float fallback = 0) {
    return static_cast<float>(json::number(source, key, fallback));
}

/// One number stands for all that are asked for.
template <size_t N>
std::optional<std::array<float, N>> numbers(Source source, const char* key) {
    // With N = 2, the number 3 gives {3, 3} and [3, 4] gives {3, 4}. [3] gives nothing: one
    // element that is absent or no number fails the whole.
    const Json::Value& value = json::member(source, key);
    std::array<float, N> result;
    for (Json::ArrayIndex i = 0; i < N; ++i) {
        const Json::Value& one = value.isArray() ? value[i] : value;
        if (!one.isDouble()) return std::nullopt;
        result[i] = one.asFloat();
    }
    return result;
}

Size sizeOf(Source source, const char* key = "size") {
    // A missing or malformed size becomes 0 by 0, which skinned takes to mean that none was given.
    const auto [width, height] = numbers<2>(source, key).value_or(std::array<float, 2>{});
    return {width, height};
}

Slice sliceOf(Source source) {
    const auto [left, top, right, bottom] = numbers<4>(source, "slice").value_or(std::array<float, 4>{});
    return {left, top, right, bottom};
}

Color colorOf(Source source, const char* key, Color fallback) {
    return parseColor(json::member(source, key)).value_or(fallback);
}

Blend blendOf(Source source) { return json::flag(source, "additive") ? Blend::Additive : Blend::Normal; }

TextStyle styleOf(Source source) {
    // Words that are not recognised fall back to left and top.
    const std::string align = json::text(source, "align"), valign = json::text(source, "valign");
    // Read ahead because lineHeight is a multiple of it: 1.5 at the default size of 20 becomes 30,
    // and without the member it stays 0.
    const float fontSize = real(source, "fontSize", 20);
    return {.font = json::text(source, "font", kTextFont),
            .fontSize = fontSize,
            .color = colorOf(source, "textColor", kWhite),
            .align = align == "center"  ? Align::Center
                     : align == "right" ? Align::Right
                                        : Align::Left,
            .valign = valign == "middle"   ? VAlign::Middle
                      : valign == "bottom" ? VAlign::Bottom
                                           : VAlign::Top,
            .spacing = real(source, "spacing"),
            .lineHeight = real(source, "lineHeight") * fontSize,
            .wrap = json::flag(source, "wrap", true),
            .shrink = true,
            .maxWidth = real(source, "maxWidth")};
}

template <class T, class Setter>
void setPicture(T* node, Setter setter, Source source, const char* key) {
    // Without a file name the setter is not called, so the node keeps the state it was made with.
    if (const std::string file = json::text(source, key); !file.empty()) (node->*setter)(file);
}

template <class T>
T* skinned(T* node, Source source) {
    // The slice comes before any picture for another state: skinOf in Controls.h copies the slice
    // at the moment it is called, so one set later would not reach the pressed, disabled, checked
    // or bar picture.
    node->setSlice(sliceOf(source));
    setPicture(node, &T::setImage, source, "image");
    // Skipped without a size, as an ImageView then keeps the size of its picture.
    if (!sizeOf(source).empty()) node->setSize(sizeOf(source));
    return node;
}

Node* sprite(Source source) {
    auto* node = skinned(make<Sprite>(), source);
    node->setBlend(blendOf(source));
    node->setFlipX(json::flag(source, "flipX"));
    node->setFlipY(json::flag(source, "flipY"));
    return node;
}

Node* image(Source source) {
    auto* node = skinned(make<ImageView>(), source);
    node->setBlend(blendOf(source));
    return node;
}

Node* text(Source source) { return make<Label>(json::text(source, "text"), styleOf(source)); }

// Shared by Button and CheckBox; returning T lets checkBox go on with its own setters.
template <class T>
T* button(Source source) {
    constexpr float kTitleMargin = 24;
    auto* node = skinned(make<T>(), source);
    setPicture(node, &T::setPressedImage, source, "pressed");
    setPicture(node, &T::setDisabledImage, source, "disabled");
    if (json::has(source, "text")) {
        TextStyle style = styleOf(source);
        style.align = Align::Center;
        // Needs the final width, which is why skinned has already read the size that
        // applyCommonMembers will set again. A button 200 wide leaves 176 for the title; one
        // narrower than 24 leaves 0, not a negative width.
        style.maxWidth = std::max(node->size().width - kTitleMargin, 0.f);
        node->setTitle(make<Label>(json::text(source, "text"), style));
    }
    return node;
}

Node* checkBox(Source source) {
    auto* node = button<CheckBox>(source);
    setPicture(node, &CheckBox::setCheckedImage, source, "checked");
    node->setSelected(json::flag(source, "selected"));
    return node;
}

Node* field(Source source) {
    auto* node = make<TextField>(styleOf(source));
    node->setPlaceholder(json::text(source, "placeholder"));
    node->setPlaceholderColor(colorOf(source, "placeholderColor", {128, 128, 128}));
    // 0 means no limit, and a negative number is read as 0.
    node->setMaxLength(std::max(json::integer(source, "maxLength"), 0));
    node->setPassword(json::flag(source, "password"));
    // After the limit, because setText cuts by the limit in force when it runs: with 3, "abcd"
    // becomes "abc".
    node->setText(json::text(source, "text"));
    return node;
}

Node* slider(Source source) {
    auto* node = skinned(make<Slider>(), source);
    // The bar takes over the slice that skinned has just set; the thumb is loaded without it.
    setPicture(node, &Slider::setBarImage, source, "bar");
    setPicture(node, &Slider::setThumbImage, source, "thumb");
    node->setPercent(json::integer(source, "percent"));
    return node;
}

Node* bar(Source source) {
    auto* node = skinned(make<LoadingBar>(), source);
    // Without the member the bar is full. setPercent holds other values to 0 to 100.
    node->setPercent(real(source, "percent", 100));
    node->setReversed(json::flag(source, "reverse"));
    return node;
}

template <class T>
T* filled(T* node, Source source) {
    node->setFill(colorOf(source, "fill", kClear));
    return skinned(node, source);
}

Node* panel(Source source) {
    auto* node = filled(make<Panel>(), source);
    node->setClipping(json::flag(source, "clip"));
    return node;
}

template <class T>
T* scrolling(Source source) {
    const bool horizontal = json::text(source, "direction") == "horizontal";
    // Made with an empty size; skinned gives it the real one through the virtual setSize, which
    // also arranges the children and stops any motion. A direction other than "horizontal" means
    // vertical.
    auto* node = filled(make<T>(Size{}, horizontal ? T::Direction::Horizontal : T::Direction::Vertical), source);
    // A ListView keeps this just until its children are next arranged, since it then works out its
    // inner size from them.
    node->setInnerSize(sizeOf(source, "inner"));
    return node;
}

Node* list(Source source) {
    auto* node = scrolling<ListView>(source);
    node->setGap(real(source, "gap"));
    return node;
}

}  // namespace

Node* makeLayoutNode(Source source) {
    // "embed" has no row, because build loads such an entry as a layout of its own. "pages" goes
    // round scrolling, as a PageView fixes its direction and takes its inner size from its pages.
    static const std::map<std::string, std::function<Node*(Source)>> kTypes{
        {"node", [](Source) { return make<Node>(); }},
        {"sprite", sprite},
        {"image", image},
        {"panel", panel},
        {"text", text},
        {"button", button<Button>},
        {"checkbox", checkBox},
        {"field", field},
        {"slider", slider},
        {"bar", bar},
        {"scroll", scrolling<ScrollView>},
        {"list", list},
        {"pages", [](Source s) { return filled(make<PageView>(), s); }},
    };
    // An entry that names no type is a plain node, useful for grouping.
    const std::string type = json::text(source, "type", "node");
    if (const auto known = kTypes.find(type); known != kTypes.end()) return known->second(source);
    logLine("malformed layout: no node type \"%s\"", type.c_str());
    return nullptr;
}

void applyCommonMembers(Node& node, Source source) {
    node.setName(json::text(source, "name", node.name()));
    node.setTag(json::integer(source, "tag", node.tag()));
    node.setZOrder(json::integer(source, "z", node.zOrder()));
    // One number serves both axes here too: a scale of 2 becomes {2, 2}.
    if (const auto v = numbers<2>(source, "pos")) node.setPosition({(*v)[0], (*v)[1]});
    if (const auto v = numbers<2>(source, "anchor")) node.setAnchor({(*v)[0], (*v)[1]});
    if (const auto v = numbers<2>(source, "scale")) node.setScale({(*v)[0], (*v)[1]});
    // Asks for the member first, since sizeOf gives 0 by 0 for a missing one and would wipe out
    // the size of the picture.
    if (json::has(source, "size")) node.setSize(sizeOf(source));
    node.setRotation(real(source, "rotation", node.rotation()));
    node.setOpacity(json::integer(source, "opacity", node.opacity()));
    node.setColor(colorOf(source, "color", node.color()));
    node.setVisible(json::flag(source, "visible", node.isVisible()));
    // Switched on for any layout node; the entry has no member to change it.
    node.setCascadeOpacity(true);
    node.setCascadeColor(true);
    // Buttons, sliders and scroll views turn touch on in their constructors, and the fallback
    // keeps that unless the entry has "touch".
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setEnabled(json::flag(source, "enabled", widget->isEnabled()));
        widget->setTouchEnabled(json::flag(source, "touch", widget->isTouchEnabled()));
    }
}

}  // namespace orbit
