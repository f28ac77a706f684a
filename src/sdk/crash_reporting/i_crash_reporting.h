#pragma once

#include <string_view>

namespace tavrin::sdk {

/// The crash-reporting service, as far as the game tells it whose crash it is.
class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;

    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

} // namespace tavrin::sdk
