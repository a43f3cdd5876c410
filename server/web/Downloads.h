#pragma once

#include "server/web/Http.h"

namespace server {

/// Serves the files that lie directly in `folder`, and nothing else.
inline Handler downloadsFrom(std::filesystem::path folder) {
    return [folder = std::move(folder)](const Request& request) {
        // The system would read a name only up to a zero byte in it.
        const bool plainName = request.name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
        std::error_code unreadable;
        if (!plainName || !std::filesystem::is_regular_file(folder / request.name, unreadable)) {
            return Response::failure(Status::NotFound);
        }
        return Response{.file = folder / request.name};
    };
}

}  // namespace server
