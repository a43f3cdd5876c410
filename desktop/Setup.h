#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "desktop/DataFolder.h"
#include "desktop/Options.h"
#include "platform/net/Rerouting.h"
#include "server/Server.h"

namespace orbit::desktop {

/// Everything around the game that has to stand before it launches: folders, settings and a server.
class Setup {
public:
    /// Throws std::runtime_error with a sentence for the player when something cannot be had.
    explicit Setup(const Options& options);

    /// Where the game's requests really go.
    const net::Endpoint& endpoint() const { return m_endpoint; }

private:
    /// Claimed once the language is set, so that a refusal is worded in it.
    std::optional<DataFolder> m_dataFolder;
    std::unique_ptr<server::Server> m_embedded;
    net::Endpoint m_endpoint;
};

/// The folder that holds bin/ and res/.
std::filesystem::path installation();

/// The embedded server keeps its database in this folder below the data folder.
inline constexpr const char* kServerFolder = "server";

}  // namespace orbit::desktop
