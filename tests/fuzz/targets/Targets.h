#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orbit::fuzz {

/// Something that takes bytes from outside. Whatever they are, `feed` has to return.
struct Target {
    std::vector<std::string> seeds;
    std::function<void(const std::string& input)> feed;
};

// A process makes one target. Where it stands for several parsers, an input's first line picks among them.
Target replies();
Target socketMessages();
Target localFiles();
Target scripts();
Target decoders();
Target serverRequests();

inline const std::map<std::string, Target (*)()> kTargets{
    {"replies", replies}, {"socket", socketMessages}, {"files", localFiles},
    {"scripts", scripts}, {"decoders", decoders},     {"server", serverRequests},
};

/// The first line, and the rest.
inline std::pair<std::string, std::string> splitInput(const std::string& input) {
    const size_t end = input.find('\n');
    return {input.substr(0, end), end == input.npos ? "" : input.substr(end + 1)};
}

/// One good request for each command, in an order in which the server accepts them. '@' stands for the account's id.
struct Sample {
    std::string command, body;
};
const std::vector<Sample>& sampleRequests();
/// What the real server answers to each, by command.
std::map<std::string, std::string> sampleReplies();

}  // namespace orbit::fuzz
