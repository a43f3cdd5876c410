#pragma once

#include <functional>
#include <string>

/// The system's browser.
namespace orbit::browser {

/// Only http and https addresses are opened.
void open(const std::string& url);
/// The host says how; without that, an address is only logged.
void setOpener(std::function<void(const std::string& url)> opener);

}  // namespace orbit::browser
