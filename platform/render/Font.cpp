#include "platform/render/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace orbit {
namespace {

constexpr int kPageSide = 1024;
/// Every window size brings glyphs of its own; beyond this many pages the old ones are let go.
constexpr int kMostPages = 2;
constexpr int kThickeningsPerEm = 32;

/// The fallback font does not draw Japanese and Korean as their readers write them: its Han characters take Chinese
/// forms. English needs no face of its own.
constexpr settings::Words kLanguageFonts{nullptr, "fonts/korean.ttf", "fonts/japanese.ttf"};

struct Library {
    Library() { FT_Init_FreeType(&freetype); }

    FT_Library freetype = nullptr;
    std::map<std::string, std::unique_ptr<Font>> fonts;
    Atlas atlas{kPageSide};
    std::map<std::tuple<const Font*, unsigned, bool, int, int>, Font::Bitmap> bitmaps;
    /// The fonts that lend letters, in the order asked: loaded only when a letter is first missing.
    std::optional<std::vector<Font*>> lenders;
};

// Never destroyed: at exit the GL context is gone.
Library& library() {
    static auto* const instance = new Library;
    return *instance;
}

}  // namespace

Font* Font::load(const std::string& file) {
    const auto [entry, isNew] = library().fonts.try_emplace(file);
    if (const std::string path = isNew ? files::findAsset(file) : ""; !path.empty()) {
        FT_Face face = nullptr;
        if (FT_New_Face(library().freetype, path.c_str(), 0, &face) == 0 && FT_IS_SCALABLE(face)) {
            entry->second.reset(new Font(face));
        } else {
            logLine("malformed font: %s", file.c_str());
        }
    }
    return entry->second.get();
}

const Font::Glyph& Font::glyph(char32_t letter) {
    if (const auto known = m_glyphs.find(letter); known != m_glyphs.end()) return known->second;

    const unsigned index = FT_Get_Char_Index(m_face, letter);
    if (Font* lent = index == 0 ? lender() : nullptr) {
        Glyph borrowed = lent->glyph(letter);
        borrowed.thickened = (m_face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
        return m_glyphs[letter] = borrowed;
    }
    if (index == 0) logLine("missing glyph: U+%04X", static_cast<unsigned>(letter));
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
    return m_glyphs[letter] = {this, index, static_cast<float>(advance) / m_face->units_per_EM};
}

Font* Font::lender() const {
    auto& lenders = library().lenders;
    if (!lenders) {
        lenders.emplace();
        for (const char* file : {settings::inLanguage(kLanguageFonts), kFallbackFont}) {
            if (Font* font = file ? load(file) : nullptr) lenders->push_back(font);
        }
    }
    // Each lends only what the ones before it lack, so that no two ask each other.
    const auto self = std::ranges::find(*lenders, this);
    const auto next = self == lenders->end() ? lenders->begin() : std::next(self);
    return next == lenders->end() ? nullptr : *next;
}

std::string Font::family() const { return m_face->family_name ? m_face->family_name : ""; }

const Font::Bitmap& Font::bitmap(const Glyph& glyph, float pixelSize, int phase) {
    const auto sixtyFourths = static_cast<int>(std::lround(pixelSize * 64));
    const std::tuple key{this, glyph.index, glyph.thickened, sixtyFourths, phase};
    auto& bitmaps = library().bitmaps;
    if (const auto known = bitmaps.find(key); known != bitmaps.end()) return known->second;

    if (library().atlas.pageCount() > kMostPages) {
        library().atlas = Atlas(kPageSide);
        bitmaps.clear();
    }
    return bitmaps[key] = rasterize(glyph, sixtyFourths, phase);
}

Font::Bitmap Font::rasterize(const Glyph& glyph, int sixtyFourths, int phase) {
    if (FT_Set_Char_Size(m_face, 0, sixtyFourths, 72, 72) != 0) return {};
    if (FT_Load_Glyph(m_face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = m_face->glyph;
    if (glyph.thickened) FT_Outline_Embolden(&slot->outline, sixtyFourths / kThickeningsPerEm);
    FT_Outline_Translate(&slot->outline, phase * 64 / kPhases, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) return {};

    const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
    Image image = Image::blank(width + 2, height + 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t cover = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            image.at(x + 1, y + 1) = {cover, cover, cover, cover};
        }
    }
    return {library().atlas.add(image), slot->bitmap_left - 1, slot->bitmap_top - height - 1};
}

}  // namespace orbit
