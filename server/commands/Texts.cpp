#include "server/commands/Commands.h"

namespace server {
namespace {

Json::Value texts(const Call& call, const char* table) {
    return object({{"language", call.content.texts(table, call.fields.textOr("language", ""))}});
}

Json::Value itemList(Call& call) { return merged(texts(call, "item"), object({{"item", call.content.items}})); }

}  // namespace

// The title asks for these before anyone has signed in.
Commands textCommands() {
    return {
        {"LanguageInterface", [](Call& call) { return texts(call, "interface"); }},
        {"LanguageAvatar", [](Call& call) { return texts(call, "avatar"); }},
        {"LanguageStory", [](Call& call) { return texts(call, "story"); }},
        {"ItemList", itemList},
    };
}

}  // namespace server
