#pragma once

#include "sdk/help_desk/i_help_desk_events_listener.h"

namespace tavrin::sdk {

/// The help desk, which draws its own screens over the game.
class IHelpDeskSdk {
public:
    virtual ~IHelpDeskSdk() = default;

    /// Raises when the help desk cannot start.
    virtual void Install(const std::string& appId, const std::string& domainName, const HelpDeskMap& options) = 0;
    /// It holds one listener; null removes it.
    virtual void SetEventsListener(IHelpDeskEventsListener* listener) = 0;

    virtual void Login(const HelpDeskMap& user) = 0;
    virtual void Logout() = 0;

    virtual void ShowConversation(const HelpDeskMap& configuration) = 0;
    virtual void ShowFaqs() = 0;

    /// The answer goes to the listener.
    virtual void RequestUnreadMessageCount(bool fetchFromServer) = 0;

    virtual void RegisterPushToken(const std::string& token) = 0;
    virtual void HandlePush(const HelpDeskMap& data) = 0;
};

} // namespace tavrin::sdk
