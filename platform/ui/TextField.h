#pragma once

#include "platform/render/TextLayout.h"
#include "platform/ui/Widget.h"

namespace orbit {

/// One line of text. A tap gives it the keyboard; a touch elsewhere, Enter or the back key takes it away.
class TextField : public Widget, private TextInput {
public:
    enum class Event { KeyboardOpened, KeyboardClosed, Inserted, Erased };

    explicit TextField(TextStyle style = {});
    ~TextField() override;

    std::string text() const override { return m_text; }
    void setText(const std::string& text) override;
    void setPlaceholder(std::string text) { m_placeholder = std::move(text); }
    void setPlaceholderColor(Color color) { m_placeholderColor = color; }
    /// In letters; 0 for no limit.
    void setMaxLength(size_t letters) { m_maxLength = letters; }
    void setPassword(bool hidden) { m_password = hidden; }
    void onEvent(std::function<void(TextField* sender, Event event)> handler) { m_onEvent = std::move(handler); }

    void openKeyboard();
    void closeKeyboard() override;

protected:
    void touched(TouchEvent event, const Touch& touch) override;
    void update(float dt) override;
    void onExit() override;
    void draw(DrawList& list, const Paint& paint) override;

private:
    void insertText(const std::string& text) override;
    void showComposition(const std::string& text) override { m_composition = text; }
    void eraseLetter() override;
    void clearText() override { m_text.clear(); }
    Rect textArea() const override { return worldBox(); }

    bool hasKeyboard() const { return input::keyboardOwner() == this; }
    void report(Event event);

    TextStyle m_style;
    std::string m_text, m_composition, m_placeholder;
    Color m_placeholderColor{128, 128, 128};
    size_t m_maxLength = 0;
    bool m_password = false;
    float m_caretTime = 0;
    std::function<void(TextField*, Event)> m_onEvent;
    std::shared_ptr<TouchListener> m_touchElsewhere;
};

}  // namespace orbit
