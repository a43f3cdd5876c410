/*
 * Turns one line of text into a call on the driver, and the result back into a line of text.
 * execute cuts off the first word, looks it up in kCommands and hands the untouched rest to that
 * row's handler, which parses it itself where it needs to. Arguments that a handler cannot read
 * come back as an "error" answer, not as an exception.
 */
#include "tools/drive/Commands.h"

#include <json/writer.h>

#include <map>
#include <sstream>

#include "foundation/app/Inspection.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "tools/drive/Driver.h"

namespace orbit {
namespace {

using Answer = std::string;
using Text = const std::string&;

const Answer kOk = "ok";

Answer okIf(bool succeeded, Text why) { return succeeded ? kOk : "error " + why; }

// The answer has to stay on one line: without indentation the writer puts in no line breaks, and
// those inside strings are escaped. Numbers keep six significant digits, so 1234.5678 becomes
// 1234.57.
Answer okWith(const Json::Value& value) {
    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    oneLine["emitUTF8"] = true;
    oneLine["precision"] = 6;
    return "ok " + Json::writeString(oneLine, value);
}

// True only if each value parses and nothing but white space follows: "0.5" fills a float, "0.5 x"
// fails. The end is tested with eof(), because std::ws may set the fail bit on a stream that is
// already used up.
template <class... Values>
bool read(Text arguments, Values&... values) {
    std::istringstream words(arguments);
    return (words >> ... >> values) && (words >> std::ws).eof();
}

/// A name may hold spaces, so the seconds are the last word.
Answer await(Driver& driver, Text arguments, bool (Driver::*wait)(Text, float)) {
    // "Main Menu 2.5" splits into "Main Menu" and " 2.5", whose leading space the stream skips.
    const size_t space = arguments.rfind(' ');
    float seconds = 0;
    if (space == arguments.npos || !read(arguments.substr(space), seconds)) return "error expected a name and seconds";
    return okIf((driver.*wait)(arguments.substr(0, space), seconds), "timed out in " + driver.scene());
}

Answer run(Driver& driver, Text arguments) {
    float seconds = 0;
    if (!read(arguments, seconds)) return "error expected seconds";
    driver.run(seconds);
    return kOk;
}

Answer touch(Driver& driver, Text arguments) {
    static const std::map<std::string, TouchEvent> kEvents{
        {"down", TouchEvent::Began}, {"move", TouchEvent::Moved}, {"up", TouchEvent::Ended}};
    std::string event;
    int id = 0;
    Vec2 at;
    // The event is looked up only after a successful read, and at() below relies on it being in
    // the map.
    if (!read(arguments, event, id, at.x, at.y) || !kEvents.contains(event))
        return "error expected down|move|up ID X Y";
    driver.touch(kEvents.at(event), id, at);
    return kOk;
}

Answer key(Driver& driver, Text name) {
    if (name == "back") driver.pressBack();
    return okIf(name == "back", "the only key is back");
}

/// "FILE.png", or "FILE.png WIDTH" for another size than the design's.
Answer shot(Driver& driver, Text arguments) {
    const size_t space = arguments.rfind(' ');
    const float designWidth = Director::get().designSize().width;
    float width = designWidth;
    // A line that ends in .png is all file name, so "my shot.png" is not split at its space.
    // Otherwise the last word has to be the width.
    const bool sized = space != arguments.npos && !arguments.ends_with(".png") && read(arguments.substr(space), width);
    // A last word such as "big" has left 0 in width, and is refused here too.
    if (!(width >= 1 && width <= 4 * designWidth)) return "error expected a file and perhaps a width";
    return okIf(driver.shot(sized ? arguments.substr(0, space) : arguments, width / designWidth), "no picture written");
}

Answer open(Driver& driver, Text name) {
    if (!inspection::openScreen(name)) return "error no screen " + name;
    driver.frame();
    return kOk;
}

Answer clock(Driver&, Text) {
    const auto seconds = inspection::playClock();
    return seconds ? format("ok %.6f", *seconds) : "error no play is running";
}

Answer boxes(Driver&, Text) {
    Json::Value list(Json::arrayValue);
    for (const Message& message : shownMessages()) {
        // append returns the stored element, so the fields go straight into the list.
        Json::Value& box = list.append(Json::objectValue);
        box["text"] = message.text;
        box["title"] = message.title;
    }
    return okWith(list);
}

Answer missing(Driver&, Text) {
    Json::Value list(Json::arrayValue);
    for (Text name : files::missingAssets()) list.append(name);
    return okWith(list);
}

Json::Value describe(const Node& node) {
    Json::Value entry;
    entry["name"] = node.name();
    entry["visible"] = node.isVisible();
    const Rect box = node.worldBox();
    for (const float side : {box.x, box.y, box.width, box.height}) entry["box"].append(side);
    if (!node.text().empty()) entry["text"] = node.text();
    if (!node.image().empty()) entry["image"] = node.image();
    // Set even for a leaf, which thus shows an empty array, while an empty text or image gets no
    // entry at all.
    entry["children"] = Json::arrayValue;
    for (const Node* child : node.children()) entry["children"].append(describe(*child));
    return entry;
}

/// Of the scene, or of the node that a path names.
Answer tree(Driver& driver, Text path) {
    // Without a path only the running scene is described, not the overlay; a path is searched for
    // in both. If no scene is running, root is null and the answer is an error.
    const Node* root = path.empty() ? Director::get().runningScene() : driver.node(path);
    return root ? okWith(describe(*root)) : "error no such node";
}

Answer setInBackground(Driver& driver, bool background) {
    driver.host().setInBackground(background);
    return kOk;
}

// Captureless lambdas convert to plain function pointers, so they can sit beside the named
// handlers.
const std::map<std::string, Answer (*)(Driver&, Text)> kCommands{
    {"run", run},
    {"scene", [](Driver& d, Text) { return "ok " + d.scene(); }},
    {"await-scene", [](Driver& d, Text rest) { return await(d, rest, &Driver::awaitScene); }},
    {"await", [](Driver& d, Text rest) { return await(d, rest, &Driver::await); }},
    {"tap", [](Driver& d, Text path) { return okIf(d.tap(path), "not on screen: " + path); }},
    {"touch", touch},
    {"key", key},
    {"type", [](Driver& d, Text text) { return okIf(d.type(text), "no field has the keyboard"); }},
    {"background", [](Driver& d, Text) { return setInBackground(d, true); }},
    {"foreground", [](Driver& d, Text) { return setInBackground(d, false); }},
    {"clock", clock},
    {"boxes", boxes},
    {"tree", tree},
    {"shot", shot},
    {"open", open},
    {"missing", missing},
};

}  // namespace

std::string execute(Driver& driver, const std::string& line) {
    // "await Main Menu 2.5" gives the command "await" and the rest "Main Menu 2.5". Only the first
    // space separates, so further ones belong to the arguments. Without a space the whole line is
    // the command, and the handler gets an empty string.
    const size_t space = line.find(' ');
    const auto command = kCommands.find(line.substr(0, space));
    if (command == kCommands.end()) return "error unknown command";
    return command->second(driver, space == line.npos ? std::string() : line.substr(space + 1));
}

}  // namespace orbit
