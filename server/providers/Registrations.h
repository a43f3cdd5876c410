#pragma once

#include <string>

namespace server {

/// How the game is registered with the stand-in providers. These values are good for nothing else.
struct Registrations {
    std::string googleClientId = "000000000000-orbitunelocalstandin000000000000.apps.googleusercontent.com";
    std::string facebookAppId = "1000000000000001";
    std::string twitterConsumerKey = "OrbituneLocalStandInKey01";
    std::string twitterConsumerSecret = "OrbituneLocalStandInSecretThatGuardsNothing0000001";
};

}  // namespace server
