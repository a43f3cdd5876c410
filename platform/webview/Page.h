#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbit::web {

/// What a web view can show of an HTML document: its text, its links and simple forms, from top to bottom.
struct Page {
    struct Form {
        std::string action;
        bool post = false;
    };

    struct Item {
        enum class Kind { Heading, Text, Link, Field, Password, Hidden, Submit };
        static constexpr int kNoForm = -1;

        Kind kind = Kind::Text;
        std::string text;   ///< of a field, its placeholder
        std::string name;   ///< of a control
        std::string value;  ///< of a link, where it leads
        int form = kNoForm;
    };

    /// Takes any text; markup that it does not know is skipped.
    static Page parse(std::string_view html);

    std::string title;
    std::vector<Item> items;
    std::vector<Form> forms;
};

}  // namespace orbit::web
