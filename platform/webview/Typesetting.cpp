#include "platform/webview/Typesetting.h"

#include "platform/scene/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextField.h"

namespace orbit::web {
namespace {

using Item = Page::Item;
using Kind = Item::Kind;

constexpr float kMargin = 32, kGap = 16, kWidestColumn = 520, kControlHeight = 52, kFieldInset = 16;
constexpr float kHeadingSize = 30, kTextSize = 19, kLineHeight = 27, kControlTextSize = 21;
constexpr Color kInk{13, 21, 51}, kSoftInk{66, 82, 118}, kFaintInk{134, 150, 180}, kAction{32, 98, 220};
constexpr Color kQuietAction{205, 219, 234};

Node* words(const Item& item, float width) {
    TextStyle style{.fontSize = kTextSize, .color = kSoftInk, .lineHeight = kLineHeight, .box = {width, 0}};
    if (item.kind == Kind::Heading) style = {kDisplayFont, kHeadingSize, kInk, {}, {}, 0, 0, style.box};
    if (item.kind == Kind::Link) style.color = kAction;
    return make<Label>(item.text, style);
}

Panel* holding(Node* content, Size size, Color fill) {
    auto* panel = make<Panel>(size);
    panel->setFill(fill);
    panel->addChild(content)->setPosition(size.centre());
    return panel;
}

Node* tappable(Panel* panel, const Item& item, const Activation& activate) {
    constexpr int kPressedOpacity = 180, kFullOpacity = 255;
    panel->setName(item.kind == Kind::Link ? "link" : item.value);
    panel->setTouchEnabled(true);
    panel->onTouch([&item, activate](Widget* sender, TouchEvent event) {
        if (event != TouchEvent::Moved) sender->setOpacity(event == TouchEvent::Began ? kPressedOpacity : kFullOpacity);
        if (event == TouchEvent::Ended) activate(item);
    });
    return panel;
}

Node* field(Item& item, float width) {
    auto* input = make<TextField>(TextStyle{.fontSize = kControlTextSize, .color = kInk});
    input->setName(item.name);
    input->setSize({width - 2 * kFieldInset, kControlHeight});
    input->setPassword(item.kind == Kind::Password);
    input->setPlaceholder(item.text);
    input->setPlaceholderColor(kFaintInk);
    input->setText(item.value);
    input->onEvent([&item](TextField* sender, TextField::Event) { item.value = sender->text(); });

    Panel* box = holding(input, {width, kControlHeight}, kWhite);
    box->addChild(make<Panel>(Size{width, 2}))->setFill(kAction);
    return box;
}

Panel* button(const Item& item, float width, bool leading) {
    const TextStyle style{.font = kDisplayFont,
                          .fontSize = kControlTextSize,
                          .color = leading ? kWhite : kInk,
                          .maxWidth = width - 2 * kFieldInset};
    return holding(make<Label>(item.text, style), {width, kControlHeight}, leading ? kAction : kQuietAction);
}

/// Null for an item that does not show.
Node* rowOf(Item& item, float width, bool followsButton, const Activation& activate) {
    switch (item.kind) {
        case Kind::Heading:
        case Kind::Text: return words(item, width);
        case Kind::Link: {
            Node* label = words(item, width);
            return tappable(holding(label, label->size(), kClear), item, activate);
        }
        case Kind::Field:
        case Kind::Password: return field(item, width);
        case Kind::Submit: return tappable(button(item, width, !followsButton), item, activate);
        case Kind::Hidden: break;
    }
    return nullptr;
}

}  // namespace

Node* typeset(Page& page, float width, const Activation& activate) {
    const float column = std::clamp(width - 2 * kMargin, kControlHeight, kWidestColumn);
    auto* sheet = make<Node>();
    float height = 2 * kMargin - kGap;
    bool followsButton = false;
    for (Item& item : page.items) {
        if (Node* row = sheet->addChild(rowOf(item, column, followsButton, activate))) {
            height += row->size().height + kGap;
        }
        followsButton = item.kind == Kind::Submit;
    }

    sheet->setSize({width, height});
    float top = height - kMargin;
    for (Node* row : sheet->children()) {
        row->setAnchor({0.5f, 1});
        row->setPosition({width / 2, top});
        top -= row->size().height + kGap;
    }
    return sheet;
}

}  // namespace orbit::web
