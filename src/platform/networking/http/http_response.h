#pragma once

#include <memory>
#include <string>

namespace tavrin::pelk {

/// The outcome of a request whose reply is a `T`.
template <typename T>
struct HttpResponse {
    static HttpResponse Failure(std::string error, int responseCode = 0) {
        return {false, std::move(error), nullptr, responseCode};
    }

    /// An answer arrived with a success status, and its body was read.
    bool IsSuccess = false;
    std::string Error;
    /// Null on failure.
    std::shared_ptr<const T> Data;
    /// The status of a successful answer, also when its body was of no use; otherwise 0.
    int ResponseCode = 0;
};

} // namespace tavrin::pelk
