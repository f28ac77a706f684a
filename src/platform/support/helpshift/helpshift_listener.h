#pragma once

#include "platform/core/logging/log_manager.h"
#include "sdk/help_desk/i_help_desk_events_listener.h"

#include <QObject>

namespace tavrin::pelk {

struct HelpshiftConstants {
    static constexpr char LoggerChanelName[] = "Helpshift";
};

/// Logs the SDK's events on the thread that brings them, and raises them as typed signals on the main thread.
class HelpshiftListener : public QObject, public sdk::IHelpDeskEventsListener {
    Q_OBJECT

public:
    void HandleEvent(const std::string& eventName, const sdk::HelpDeskMap& eventData) override;
    void HandleAuthenticationFailure(sdk::AuthenticationFailureReason reason) override;

signals:
    void OnSessionStarted();
    void OnSessionEnded();
    void OnReceiveUnreadMessagesCount(int count, bool fromCache);
    void OnNewConversationStarted(const std::string& message);
    void OnConversationEnded();
    void OnConversationRejected();
    void OnConversationResolved();
    void OnConversationReopened();
    void OnConversationStatusChanged(const std::string& latestIssueId, const std::string& latestIssuePublishId,
                                     bool isIssueOpened);
    void OnConversationReviewSubmitted(int rating, const std::string& feedBack);
    void OnMessageAdded(const std::string& messageType, const std::string& messageBody);
    void OnConversationScreenVisibilityChanged(bool isVisible);
    /// Alone of these, raised on the calling thread.
    void OnAuthenticationFailed(tavrin::sdk::AuthenticationFailureReason reason);

private:
    void Announce(std::string_view logLine, void (HelpshiftListener::*signal)());
    void HandleUnreadCount(const sdk::HelpDeskMap& data);
    void HandleConversationStart(const sdk::HelpDeskMap& data);
    void HandleConversationStatus(const sdk::HelpDeskMap& data);
    void HandleReview(const sdk::HelpDeskMap& data);
    void HandleMessageAdd(const sdk::HelpDeskMap& data);
    void HandleWidgetToggle(const sdk::HelpDeskMap& data);

    /// The type's default when the key is absent, and after an Error line when its value is of another type.
    template <class T>
    T Read(const sdk::HelpDeskMap& data, const char* key) const;

    Logger m_Logger = LogManager::ForChannel(HelpshiftConstants::LoggerChanelName);
};

} // namespace tavrin::pelk
