#pragma once

#include <string>

namespace orbit {

class Driver;

/// Carries out one line of the driver's language (see docs/architecture.md) and answers "ok [value]" or "error why".
std::string execute(Driver& driver, const std::string& line);

}  // namespace orbit
