/*
 * Parses a JSON document into a Piece, with one reader for each level: readPiece uses readTrack,
 * which uses readLayer and readNote, and readAll applies them to arrays. A missing number reads as
 * 0 and a missing array as empty, without an error.
 */
#include "Piece.h"

#include <json/json.h>

#include <map>

namespace synth {
namespace {

// Looked up with at(), so a layer whose wave is not listed here, or is left out, throws
// std::out_of_range. The same goes for kPasses.
const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                         {"triangle", Wave::Triangle},
                                         {"saw", Wave::Saw},
                                         {"square", Wave::Square},
                                         {"noise", Wave::Noise}};
const std::map<std::string, Filter::Pass> kPasses{
    {"low", Filter::Pass::Low}, {"band", Filter::Pass::Band}, {"high", Filter::Pass::High}};

template <typename Read>
auto readAll(const Json::Value& array, Read read) {
    // read(array) is not run here; it only supplies the type of the items.
    std::vector<decltype(read(array))> items;
    for (const Json::Value& item : array) items.push_back(read(item));
    return items;
}

Layer readLayer(const Json::Value& json) {
    const auto number = [&](const char* key) { return json[key].asDouble(); };
    // Designated initializers have to keep the order in which Layer declares its members.
    return {.wave = kWaves.at(json["wave"].asString()),
            .pass = kPasses.at(json["pass"].asString()),
            .voices = json["voices"].asInt(),
            .gain = number("gain"),
            .pan = number("pan"),
            .delay = number("delay"),
            .transpose = number("transpose"),
            .detune = number("detune"),
            .vibrato = number("vibrato"),
            .drop = number("drop"),
            .dropTime = number("drop_time"),
            .glide = number("glide"),
            .fmRatio = number("fm_ratio"),
            .fmDepth = number("fm_depth"),
            .fmTime = number("fm_time"),
            .cutoff = number("cutoff"),
            .resonance = number("resonance"),
            .open = number("open"),
            .openTime = number("open_time"),
            .sweep = number("sweep"),
            .drive = number("drive"),
            .attack = number("attack"),
            .decay = number("decay"),
            .sustain = number("sustain"),
            .release = number("release"),
            .swell = number("swell")};
}

Note readNote(const Json::Value& json) {
    // Filled by position, in the order of Note's members. All five are doubles, so a swap would
    // compile unnoticed.
    return {json["start"].asDouble(), json["length"].asDouble(), json["pitch"].asDouble(), json["velocity"].asDouble(),
            json["brightness"].asDouble()};
}

Track readTrack(const Json::Value& json) {
    return {.layers = readAll(json["layers"], readLayer),
            .notes = readAll(json["notes"], readNote),
            .level = json["level"].asDouble(),
            .reverb = json["reverb"].asDouble(),
            .echo = json["echo"].asDouble(),
            .duck = json["duck"].asDouble()};
}

}  // namespace

Piece readPiece(std::istream& input) {
    // Not const, so asking it for a missing key adds a null member. Loudness is therefore tested
    // with isMember before it is read: a piece without one gets nullopt, which differs from a
    // loudness of 0 dB.
    Json::Value json;
    input >> json;
    return {.tracks = readAll(json["tracks"], readTrack),
            .kicks = readAll(json["kicks"], [](const Json::Value& time) { return time.asDouble(); }),
            .beat = json["beat"].asDouble(),
            .length = json["length"].asDouble(),
            .tail = json["tail"].asDouble(),
            .loop = json["loop"].asBool(),
            .loudness = json.isMember("loudness") ? std::optional(json["loudness"].asDouble()) : std::nullopt,
            .peak = json["peak"].asDouble()};
}

}  // namespace synth
