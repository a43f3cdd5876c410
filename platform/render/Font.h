#pragma once

#include <map>
#include <string>

#include "platform/render/Surface.h"

struct FT_FaceRec_;

namespace orbit {

inline constexpr const char* kTextFont = "fonts/text.ttf";
inline constexpr const char* kDisplayFont = "fonts/display.ttf";
inline constexpr const char* kFallbackFont = "fonts/fallback.ttf";

/// A typeface. Fonts are opened once and stay for good. Main thread only.
class Font {
public:
    struct Glyph {
        Font* font = nullptr;
        unsigned index = 0;
        float advance = 0;       // In ems.
        bool thickened = false;  // Borrowed by a bold font, which it has to match.
    };

    struct Bitmap {
        Region region;  // Without a surface for a blank glyph.
        int left = 0, bottom = 0;
    };

    /// Bitmaps come shifted by fractions of a pixel, so that letters are both sharp and evenly spaced.
    static constexpr int kPhases = 3;

    /// Null, and one log line, for a font that is missing or malformed.
    static Font* load(const std::string& file);

    /// When this font lacks it, from the face of the language in the settings and then from the fallback font. The
    /// language is read once, when a font first lacks a letter.
    const Glyph& glyph(char32_t letter);
    /// Valid until the next call.
    const Bitmap& bitmap(const Glyph& glyph, float pixelSize, int phase);
    /// As the font names itself.
    std::string family() const;

private:
    explicit Font(FT_FaceRec_* face) : m_face(face) {}
    Bitmap rasterize(const Glyph& glyph, int sixtyFourths, int phase);
    /// The next font to ask for a letter that this one lacks.
    Font* lender() const;

    FT_FaceRec_* m_face;
    std::map<char32_t, Glyph> m_glyphs;
};

}  // namespace orbit
