#include "server/rules/Email.h"

namespace server {

bool isValidEmail(std::string_view address) {
    // One past the latest '@' that is not the first letter, and past the latest '.' that follows one at a distance.
    std::size_t at = 0, dot = 0;
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (address[i] == '@' && i > 0) at = i + 1;
        if (address[i] == '.' && at > 0 && i > at) dot = i + 1;
    }
    return dot > 0 && dot < address.size();
}

}  // namespace server
