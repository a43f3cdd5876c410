/*
 * Builds numbers out of digit pictures, from the right to the left, and can count them up over
 * time. A show() call removes the old children and lays out the new value; the decimal number adds
 * a suffix and a point. To count, SetNumberAnimation() stores the style and the target,
 * RunAnimation() starts the clock, and update() passes values to showCounted(), which draws them
 * in the stored style.
 */
#include "foundation/MultiNumber.h"

#include <cmath>

#include "foundation/Number.h"
#include "platform/core/Format.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

constexpr float kPointNudge = 3;

}  // namespace

int DigitRow::Sequence(int x) { return x < 1 ? -1 : static_cast<int>(std::to_string(x).size()); }

void DigitRow::prepareCount(double target) {
    m_target = target;
    m_elapsed = 0;
    scheduleUpdate();
}

void DigitRow::RunAnimation(float duration, float delay) {
    m_counting = true;
    m_duration = duration;
    // A delay is kept as negative elapsed time: after 0.5 the clock starts at -0.5, and update()
    // draws nothing until it reaches 0. Of several calls, the last duration holds.
    m_elapsed -= delay;
    // Without a duration the target appears at once, unless a delay is still running.
    if (duration <= 0) update(0);
}

void DigitRow::update(float dt) {
    if (!m_counting) return;
    m_elapsed += dt;
    if (m_elapsed < 0) return;
    m_counting = m_elapsed < m_duration;
    // The final step shows the target itself, so the count ends exactly on it whatever the frame
    // times were. It also keeps a duration of 0 out of the division.
    showCounted(m_counting ? m_target * m_elapsed / m_duration : m_target);
}

float DigitRow::addDigit(const std::string& image, int digit, bool single, int place, float right) {
    auto* number = addChild(make<CNumber>());
    number->SetNumber(image, digit, single);
    const float width = number->getSize().width;
    number->setX(right - static_cast<float>(place) * width);
    return width;
}

float DigitRow::addInteger(const Style& style, int value, float right) {
    // Sequence() gives -1 for 0, which still needs one digit.
    const int digits = std::max(Sequence(value), 1);
    // Pads the places above the value's own digits. For 42 with minDigits 4, blanks go to places 2
    // and 3, then the loop below puts 2 at place 0 and 4 at place 1.
    for (int place = digits; style.zeroFill && place < style.minDigits; ++place) {
        addDigit(style.blank, 0, true, place, right);
    }
    float width = 0;
    for (int place = 0; place < digits; ++place, value /= CNumber::kBase) {
        width = addDigit(style.prefix, value % CNumber::kBase, false, place, right);
    }
    return width;
}

void CMultiNumber::SetNumber(const std::string& prefix, int minDigits, int value, const std::string& blank,
                             bool zeroFill, bool extra, const std::string& extraImage, bool) {
    m_style = {prefix, minDigits, blank, zeroFill};
    const float width = show(m_style, value);
    if (!extra || value < 1) return;
    if (auto* mark = addChild(make<Sprite>(extraImage))) mark->setX(-width);
}

void CMultiNumber::SetNumber(const std::string& prefix, int minDigits, float, int value, const std::string& blank,
                             bool zeroFill) {
    SetNumber(prefix, minDigits, value, blank, zeroFill);
}

void CMultiNumber::SetNumber(const std::string& prefix, float, int value) { show({prefix, 0, {}, false}, value); }

void CMultiNumber::SetNumberAnimation(const std::string& prefix, int minDigits, int target, const std::string& blank,
                                      bool zeroFill) {
    // Must come first, because it stores the style with which the counted values are drawn.
    SetNumber(prefix, minDigits, 0, blank, zeroFill);
    prepareCount(target);
}

float CMultiNumber::show(const Style& style, int value) {
    removeAllChildren();
    m_shown = std::max(value, 0);
    const bool showsZero = style.zeroFill && style.minDigits > 0;
    // A width of 0 means that nothing was drawn.
    return m_shown > 0 || showsZero ? addInteger(style, m_shown, 0) : 0;
}

void CMultiNumberFloat::SetNumber(const std::string& prefix, int minIntegerDigits, float value,
                                  const std::string& point, const std::string& suffix, int fractionDigits,
                                  const std::string& blank, bool zeroFill) {
    m_style = {prefix, minIntegerDigits, blank, zeroFill};
    m_point = point;
    m_suffix = suffix;
    // The limit keeps the power of ten in show() within the range of an int.
    m_fractionDigits = std::clamp(fractionDigits, 0, std::numeric_limits<int>::digits10);
    show(value);
}

void CMultiNumberFloat::SetNumberAnimation(const std::string& prefix, int minIntegerDigits, float target,
                                           const std::string& point, const std::string& suffix, int fractionDigits,
                                           const std::string& blank, bool zeroFill) {
    SetNumber(prefix, minIntegerDigits, 0, point, suffix, fractionDigits, blank, zeroFill);
    prepareCount(target);
}

void CMultiNumberFloat::show(float value) {
    // Scaled as a whole and in single precision: the fraction of 98.7f, taken alone, would be cut to 6.
    const int unit = static_cast<int>(std::lround(std::pow(CNumber::kBase, m_fractionDigits)));
    // Holds all digits in one integer: 12.5 with two fraction digits gives 1250, which splits into
    // 12 and 50. Negative values become 0.
    const int scaled = std::max(truncateToInt(value * static_cast<float>(unit)), 0);
    m_shown = format("%d.%0*d", scaled / unit, m_fractionDigits, scaled % unit);

    removeAllChildren();
    const float fractionRight = -addMark(m_suffix, 0);
    float right = fractionRight;
    for (int place = 0, rest = scaled; place < m_fractionDigits; ++place, rest /= CNumber::kBase) {
        // Places count from the fixed right end of the fraction, while `right` moves on to where
        // the point will go.
        right -= addDigit(m_style.prefix, rest % CNumber::kBase, false, place, fractionRight);
    }
    // The nudge shifts only the point's picture; the integer part moves by the picture's width
    // alone.
    right -= addMark(m_point, right + kPointNudge);
    addInteger(m_style, scaled / unit, right);
}

float CMultiNumberFloat::addMark(const std::string& image, float x) {
    auto* mark = image.empty() ? nullptr : addChild(make<Sprite>(image));
    // A width of 0 closes the gap that a missing picture would leave.
    if (!mark) return 0;
    mark->setX(x);
    return mark->size().width;
}

}  // namespace orbit
