#include "platform/webview/Page.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace orbit::web {
namespace {

using Item = Page::Item;
using Kind = Item::Kind;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::array<std::string_view, 7> kInlineTags{"b", "i", "u", "em", "strong", "span", "code"};
constexpr std::pair<std::string_view, char> kEntities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                           {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

/// Removes and returns what stands before the first of `stops`.
std::string_view takeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

void skipAny(std::string_view& text, std::string_view letters) {
    text.remove_prefix(std::min(text.find_first_not_of(letters), text.size()));
}

void skipUpTo(std::string_view& text, std::string_view mark) {
    text.remove_prefix(std::min(text.find(mark), text.size()));
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return result;
}

char takeLetter(std::string_view& text) {
    for (const auto& [entity, letter] : kEntities) {
        if (take(text, entity)) return letter;
    }
    return std::exchange(text, text.substr(1)).front();
}

std::string unescaped(std::string_view text) {
    std::string result;
    while (!text.empty()) result += takeLetter(text);
    return result;
}

/// With one space between words and none around them.
std::string collapsed(std::string_view text) {
    std::string result;
    for (skipAny(text, kBlanks); !text.empty(); skipAny(text, kBlanks)) {
        result.append(result.empty() ? "" : " ").append(takeUntil(text, kBlanks));
    }
    return result;
}

struct Tag {
    std::string name;  ///< "/p" for an end tag
    std::map<std::string, std::string> attributes;
};

std::string_view takeValue(std::string_view& html) {
    for (const std::string_view quote : {"\"", "'"}) {
        if (!take(html, quote)) continue;
        const std::string_view value = takeUntil(html, quote);
        take(html, quote);
        return value;
    }
    return takeUntil(html, " \t\r\n>");
}

/// `html` starts behind the opening bracket.
Tag takeTag(std::string_view& html) {
    Tag tag{.name = lowered(takeUntil(html, " \t\r\n>"))};
    for (skipAny(html, kBlanks); !html.empty() && !take(html, ">"); skipAny(html, kBlanks)) {
        std::string& value = tag.attributes[lowered(takeUntil(html, " \t\r\n=>"))];
        if (take(html, "=")) value = unescaped(takeValue(html));
    }
    return tag;
}

class Reader {
public:
    Page read(std::string_view html) {
        while (!html.empty()) {
            m_words += unescaped(takeUntil(html, "<"));
            if (take(html, "<!--")) {
                skipUpTo(html, "-->");
                take(html, "-->");
            } else if (take(html, "<")) {
                Tag tag = takeTag(html);
                if (tag.name == "script" || tag.name == "style") skipUpTo(html, "</" + tag.name);
                meet(tag);
            }
        }
        endItem();
        return std::move(m_page);
    }

private:
    void meet(Tag& tag) {
        const std::string& name = tag.name;
        if (std::ranges::count(kInlineTags, name.substr(name.starts_with('/') ? 1 : 0))) return;
        if (name == "/title") m_page.title = collapsed(std::exchange(m_words, {}));
        endItem();

        if (name == "h1" || name == "h2" || name == "h3") m_item.kind = Kind::Heading;
        if (name == "a") m_item = {.kind = Kind::Link, .value = tag.attributes["href"]};
        if (name == "button") m_item = control(Kind::Submit, tag);
        if (name == "input") addInput(tag);
        if (name == "/form") m_form = Item::kNoForm;
        if (name == "form") {
            m_form = static_cast<int>(m_page.forms.size());
            m_page.forms.push_back({tag.attributes["action"], lowered(tag.attributes["method"]) == "post"});
        }
    }

    Item control(Kind kind, Tag& tag) const {
        return {.kind = kind, .name = tag.attributes["name"], .value = tag.attributes["value"], .form = m_form};
    }

    void addInput(Tag& tag) {
        static const std::map<std::string, Kind> kTypes{
            {"hidden", Kind::Hidden}, {"password", Kind::Password}, {"submit", Kind::Submit}};
        const auto type = kTypes.find(lowered(tag.attributes["type"]));
        Item& item = m_page.items.emplace_back(control(type == kTypes.end() ? Kind::Field : type->second, tag));
        item.text = item.kind == Kind::Submit ? item.value : tag.attributes["placeholder"];
    }

    void endItem() {
        Item item = std::exchange(m_item, {});
        item.text = collapsed(std::exchange(m_words, {}));
        if (!item.text.empty()) m_page.items.push_back(std::move(item));
    }

    Page m_page;
    Item m_item;  ///< the one whose words are being gathered
    std::string m_words;
    int m_form = Item::kNoForm;
};

}  // namespace

Page Page::parse(std::string_view html) { return Reader().read(html); }

}  // namespace orbit::web
