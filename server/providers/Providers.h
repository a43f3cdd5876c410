#pragma once

#include "server/providers/Registrations.h"
#include "server/web/Http.h"

/// Stand-ins for the sign-in providers. They speak the providers' protocols and check what those would, but an account
/// is no more than a name: the same name gives the same id. Codes and tokens live in memory.
namespace server {

Handler googleStandIn(const Registrations& app);
Handler facebookStandIn(const Registrations& app);
/// Its routes, in the order in which they are to be tried. Only the picture's may bring a large body.
std::vector<Route> twitterStandIn(const Registrations& app);

}  // namespace server
