#pragma once

#include <boost/describe/enum.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace tavrin::sdk {

/// A JSON object: the help desk's map from a text to any value.
using HelpDeskMap = nlohmann::ordered_json;

enum class AuthenticationFailureReason { Unknown, AuthTokenNotProvided, InvalidAuthToken };
BOOST_DESCRIBE_ENUM(AuthenticationFailureReason, Unknown, AuthTokenNotProvided, InvalidAuthToken)

/// What the help desk reports to. It may call from any thread.
class IHelpDeskEventsListener {
public:
    virtual ~IHelpDeskEventsListener() = default;

    virtual void HandleEvent(const std::string& eventName, const HelpDeskMap& eventData) = 0;
    virtual void HandleAuthenticationFailure(AuthenticationFailureReason reason) = 0;
};

} // namespace tavrin::sdk
