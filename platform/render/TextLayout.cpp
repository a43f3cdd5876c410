/*
 * Sets text in lines and draws it letter by letter. The constructor decodes the text and calls
 * arrange() at ever smaller scales until the result fits; arrange() measures the letters, has
 * breakLines() divide them and gives each a pen position. Letters, advances and line ranges share
 * one index, that of the code point. Heights grow upwards, so the first line has the largest y.
 */
#include "platform/render/TextLayout.h"

#include "platform/core/Utf8.h"

namespace orbit {
namespace {

constexpr float kNaturalLineHeight = 1.25f;
/// How far below a line's middle its baseline lies, in ems: capitals and Hangul both look centred.
constexpr float kBaselineDrop = 0.35f;
// The first scale below the smallest ends the search: 0.95 to the 24th power, about 0.29, is the
// last one tried.
constexpr float kShrinkStep = 0.95f, kSmallestScale = 0.3f;

struct Line {
    size_t begin, end;
    float width;
};

bool isControl(char32_t letter) { return letter < U' '; }
bool isSpace(char32_t letter) { return letter == U' ' || letter == U'　' || isControl(letter); }
// Hangul lies outside these ranges and so wraps at spaces. Code points from U+FF01 up, such as
// U+1F600, count as Japanese.
bool isJapanese(char32_t c) { return (c >= 0x3001 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || c >= 0xFF01; }

// The bans come before the permissions: 。 is Japanese and still may not start a line. A space is
// kept on the line that it ends.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst =
        U"、。，．・：；？！ー～）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
    constexpr std::u32string_view kNeverLast = U"（「『【(";
    if (isSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return isSpace(before) || isJapanese(before) || isJapanese(after);
}

/// `advances` holds each letter's; a `limit` of 0 is none.
std::vector<Line> breakLines(std::u32string_view text, const std::vector<float>& advances, float limit) {
    std::vector<Line> lines;
    Line line{0, 0, 0}, atLastBreak = line;
    // With advances of 10 and a limit of 35, "ab cd" reaches 30 after the space. The c would make
    // 40, so the line ends at the break before it, with a width of 20 since the space there does
    // not count, and the next line starts at c.
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > line.begin && mayBreakBetween(text[i - 1], text[i])) {
            atLastBreak = {line.begin, i, line.width - (isSpace(text[i - 1]) ? advances[i - 1] : 0)};
        }
        if (limit > 0 && i > line.begin && !isSpace(text[i]) && line.width + advances[i] > limit) {
            // Without a break to go back to, the line is cut before this letter. A new line takes
            // its first letter unchecked, so the loop advances even when the limit is narrower
            // than a letter.
            lines.push_back(atLastBreak.end > line.begin ? atLastBreak : line);
            i = lines.back().end;
            line = atLastBreak = {i, i, 0};
        }
        line = {line.begin, i + 1, line.width + advances[i]};
        if (text[i] == U'\n') {
            lines.push_back(line);
            line = atLastBreak = {i + 1, i + 1, 0};
        }
    }
    // Added even when empty, so there is at least one line, which the maximum in arrange() needs.
    lines.push_back(line);
    return lines;
}

template <class Alignment>
float share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : m_size(style.box) {
    Font* font = Font::load(style.font);
    if (!font) font = Font::load(kFallbackFont);
    if (!font || text.empty()) return;

    const std::u32string letters = utf8::decode(text);
    const Size room = style.shrink && style.box.width > 0 ? style.box : Size{style.maxWidth, 0};
    for (float scale = 1;; scale *= kShrinkStep) {
        const Size used = arrange(letters, *font, style, scale);
        // A box need not have room for the leading above the first line and below the last.
        const bool tooHigh = room.height > 0 && used.height - m_fontSize * (kNaturalLineHeight - 1) > room.height;
        const bool tooWide = room.width > 0 && used.width > room.width + 0.5f;
        // arrange() has already stored its result, so the last try stands even if it does not fit.
        if (!(tooHigh || tooWide) || scale < kSmallestScale) break;
    }
}

Size TextLayout::arrange(std::u32string_view text, Font& font, const TextStyle& style, float scale) {
    m_fontSize = style.fontSize * scale;
    m_letters.assign(text.size(), {});
    std::vector<float> advances(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (isControl(text[i])) continue;
        const Font::Glyph& glyph = font.glyph(text[i]);
        advances[i] = glyph.advance * m_fontSize + style.spacing * scale;
        if (!isSpace(text[i])) m_letters[i].glyph = glyph;
    }

    const std::vector<Line> lines = breakLines(text, advances, style.wrap ? style.box.width : 0);
    const float lineHeight = style.lineHeight > 0 ? style.lineHeight * scale : m_fontSize * kNaturalLineHeight;
    const Size used{std::ranges::max(lines, {}, &Line::width).width, lineHeight * lines.size()};
    m_size = {style.box.width > 0 ? style.box.width : used.width,
              style.box.height > 0 ? style.box.height : used.height};

    // In a box 100 high, two lines of 25 have their middles at 87.5 and 62.5 for Top, and at 37.5
    // and 12.5 for Bottom.
    float middle = m_size.height - (m_size.height - used.height) * share(style.valign) - lineHeight / 2;
    for (const Line& line : lines) {
        Vec2 pen{(m_size.width - line.width) * share(style.align), middle - m_fontSize * kBaselineDrop};
        for (size_t i = line.begin; i < line.end; pen.x += advances[i++]) m_letters[i].pen = pen;
        middle -= lineHeight;
    }
    return used;
}

// One em high around the line's middle: at size 20 the pen lies 7 below the middle and the box
// starts 3 below the pen.
Rect TextLayout::boxOf(const Letter& letter) const {
    return {letter.pen.x, letter.pen.y - m_fontSize * (0.5f - kBaselineDrop), letter.glyph.advance * m_fontSize,
            m_fontSize};
}

void TextLayout::draw(DrawList& list, const Letter& letter, const Paint& paint) const {
    if (!letter.glyph.font || paint.tint.a == 0) return;
    const Affine& transform = paint.transform;
    const bool plain = (transform.xAxis - Vec2{1, 0}).length() + (transform.yAxis - Vec2{0, 1}).length() < 1e-3f;
    // Text that is turned or scaled uses few sizes, so that an animation does not rasterise it anew in every frame.
    const float zoom = plain ? 1 : std::clamp(std::ceil(transform.xAxis.length() * 2) / 2, 0.5f, 3.f);
    const float density = list.pixelsPerPoint() * zoom;

    Vec2 pen = (plain ? transform(letter.pen) : letter.pen) * density;
    int phase = 0;
    // Text that is merely moved is snapped to whole pixels to stay sharp. The fraction of x that
    // floor() drops picks the bitmap's phase instead, so the spacing stays even. Other text keeps
    // its own coordinates, and the transform goes along with the region.
    if (plain) {
        phase = static_cast<int>((pen.x - std::floor(pen.x)) * Font::kPhases);
        pen = {std::floor(pen.x), std::round(pen.y)};
    }
    const Font::Bitmap& bitmap = letter.glyph.font->bitmap(letter.glyph, m_fontSize * density, phase);
    if (!bitmap.region.surface) return;
    list.region(bitmap.region,
                {(pen.x + bitmap.left) / density, (pen.y + bitmap.bottom) / density,
                 bitmap.region.pixels.width / density, bitmap.region.pixels.height / density},
                {plain ? Affine{} : transform, paint.tint, paint.blend});
}

}  // namespace orbit
