#include "platform/net/Rerouting.h"

#include <map>
#include <mutex>

namespace orbit::net {
namespace {

struct Table {
    std::mutex mutex;
    std::map<std::string, Endpoint> targets;
};

// Never destroyed: transfers may still run while the process exits.
Table& table() {
    static Table& instance = *new Table;
    return instance;
}

}  // namespace

void reroute(const std::string& host, const Endpoint& target) {
    const std::lock_guard lock(table().mutex);
    table().targets[host] = target;
}

std::optional<Endpoint> reroutedTarget(const std::string& host) {
    const std::lock_guard lock(table().mutex);
    const auto found = table().targets.find(host);
    return found == table().targets.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace orbit::net
