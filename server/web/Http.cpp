#include "server/web/Http.h"

#include <civetweb.h>

#include <algorithm>

namespace server {

std::string Request::cookie(const char* cookieName) const {
    std::string value(cookies.size() + 1, '\0');
    value.resize(std::max(mg_get_cookie(cookies.c_str(), cookieName, value.data(), value.size()), 0));
    return value;
}

std::string formField(std::string_view form, const char* name) {
    std::string value(form.size() + 1, '\0');
    value.resize(std::max(mg_get_var(form.data(), form.size(), name, value.data(), value.size()), 0));
    return value;
}

}  // namespace server
