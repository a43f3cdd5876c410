#include "platform/core/Browser.h"

#include "platform/core/Log.h"

namespace orbit::browser {
namespace {

std::function<void(const std::string&)> g_opener;

}  // namespace

void open(const std::string& url) {
    logLine("browser: %s", url.c_str());
    if (g_opener && (url.starts_with("http://") || url.starts_with("https://"))) g_opener(url);
}

void setOpener(std::function<void(const std::string&)> opener) { g_opener = std::move(opener); }

}  // namespace orbit::browser
