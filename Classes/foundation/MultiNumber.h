#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace orbit {

/// What the integer and the decimal number share: a row of digit pictures that grows to the left, and counting up.
/// The row takes the node's opacity.
class DigitRow : public Node {
public:
    /// How many digits `x` has; -1 below 1.
    static int Sequence(int x);

    /// Starts the count that SetNumberAnimation prepared. The delays of several calls add up.
    void RunAnimation(float duration, float delay);
    void update(float dt) override;

protected:
    struct Style {
        std::string prefix;  ///< of the digit pictures
        int minDigits = 0;
        std::string blank;  ///< the picture that pads to `minDigits`, if `zeroFill`
        bool zeroFill = false;
    };

    DigitRow() { setCascadeOpacity(true); }

    void prepareCount(double target);
    virtual void showCounted(double value) = 0;

    /// These put place 0 at `right` and place n that many widths to its left. They return a digit's width.
    float addDigit(const std::string& image, int digit, bool single, int place, float right);
    /// `value` is not negative; 0 has one digit.
    float addInteger(const Style& style, int value, float right);

private:
    double m_target = 0;
    bool m_counting = false;
    float m_elapsed = 0;
    float m_duration = 0;
};

/// An integer whose ones digit is centred on the node's position. Its digits also take the node's colour.
/// Below 1 it shows a padded 0 with zero-fill, and nothing without.
class CMultiNumber : public DigitRow {
public:
    CMultiNumber() { setCascadeColor(true); }

    /// With `extra`, `extraImage` is drawn one place left of the ones digit.
    void SetNumber(const std::string& prefix, int minDigits, int value, const std::string& blank, bool zeroFill,
                   bool extra = false, const std::string& extraImage = {}, bool /*unused*/ = false);
    void SetNumber(const std::string& prefix, int minDigits, float /*unused*/, int value, const std::string& blank,
                   bool zeroFill);
    /// Digits only. A count that is under way keeps its own pictures.
    void SetNumber(const std::string& prefix, float /*unused*/, int value);

    /// Shows 0, ready to count to `target`.
    void SetNumberAnimation(const std::string& prefix, int minDigits, int target, const std::string& blank,
                            bool zeroFill);

    /// The value on show.
    std::string text() const override { return std::to_string(m_shown); }

private:
    void showCounted(double value) override { show(m_style, static_cast<int>(value)); }
    float show(const Style& style, int value);

    Style m_style;
    int m_shown = 0;
};

/// A decimal number that ends in a suffix picture, centred on the node's position. The fraction is cut, not rounded.
class CMultiNumberFloat : public DigitRow {
public:
    void SetNumber(const std::string& prefix, int minIntegerDigits, float value, const std::string& point,
                   const std::string& suffix, int fractionDigits, const std::string& blank, bool zeroFill);
    /// Shows 0, ready to count to `target`.
    void SetNumberAnimation(const std::string& prefix, int minIntegerDigits, float target, const std::string& point,
                            const std::string& suffix, int fractionDigits, const std::string& blank, bool zeroFill);

    /// The value on show.
    std::string text() const override { return m_shown; }

private:
    void showCounted(double value) override { show(static_cast<float>(value)); }
    void show(float value);
    float addMark(const std::string& image, float x);

    Style m_style;
    std::string m_point;
    std::string m_suffix;
    int m_fractionDigits = 0;
    std::string m_shown;
};

}  // namespace orbit
