#include <string_view>

#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr std::string_view kPlaceholder = "#var";

std::string textOf(const LanguageTable& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? std::string() : found->second;
}

// Fills the first placeholder at or after `from` and tells where it was.
size_t fill(std::string& text, const std::string& value, size_t from = 0) {
    const size_t at = text.find(kPlaceholder, from);
    if (at != std::string::npos) text.replace(at, kPlaceholder.size(), value);
    return at;
}

}  // namespace

std::string CInfoRepository::getLanguageID(int id) const { return textOf(m_interfaceTexts, id); }

std::string CInfoRepository::getLanguageID(int id, int value) const { return getLanguageID(id, std::to_string(value)); }

std::string CInfoRepository::getLanguageID(int id, const std::string& value) const {
    std::string text = getLanguageID(id);
    fill(text, value);
    return text;
}

// The second search starts where the first placeholder ended, however short its value was. A text therefore keeps
// at least three bytes between its placeholders.
std::string CInfoRepository::getLanguageID(int id, const std::string& first, const std::string& second) const {
    std::string text = getLanguageID(id);
    if (const size_t at = fill(text, first); at != std::string::npos) fill(text, second, at + kPlaceholder.size());
    return text;
}

std::string CInfoRepository::getLanguageAvatarID(int id) const { return textOf(m_avatarTexts, id); }

std::string CInfoRepository::getLanguageStoryID(int id) const { return textOf(m_storyTexts, id); }

std::string CInfoRepository::getLanguageItemID(int id) const { return textOf(m_itemTexts, id); }

}  // namespace orbit
