#pragma once

#include "engine/view.h"
#include "sdk/help_desk/conversation.h"
#include "sdk/help_desk/i_help_desk_sdk.h"
#include "sdk/journal/journal.h"

#include <QQmlEngine>

namespace tavrin::sdk {

/// Shows the FAQ, and a conversation that never leaves the device. Until it is installed it ignores every request.
///
/// The settings of "helpDesk" give the unread count that a run starts with, and make the start or the login fail.
class LocalHelpDesk : public QObject, public IHelpDeskSdk {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns it")
    Q_PROPERTY(QVariantList messages READ Messages NOTIFY messagesChanged)

public:
    void Install(const std::string& appId, const std::string& domainName, const HelpDeskMap& options) override;
    void SetEventsListener(IHelpDeskEventsListener* listener) override { m_Listener = listener; }
    void Login(const HelpDeskMap& user) override;
    void Logout() override { Accept("Logout"); }
    void ShowConversation(const HelpDeskMap& configuration) override;
    void ShowFaqs() override;
    void RequestUnreadMessageCount(bool fetchFromServer) override;
    /// The token itself stays out of the journal.
    void RegisterPushToken(const std::string& /*token*/) override { Accept("RegisterPushToken"); }
    /// Counts one more unread message. The text under "alert" joins the conversation as a reply.
    void HandlePush(const HelpDeskMap& data) override;

    QVariantList Messages() const { return m_Conversation.ToList(); }
    /// Ignores a blank text.
    Q_INVOKABLE void Send(const QString& text);
    Q_INVOKABLE void Close();

signals:
    void messagesChanged();

private:
    /// Whether the call is served, in which case it goes into the journal.
    bool Accept(const char* call, const HelpDeskMap& arguments = HelpDeskMap::object()) const;
    void Open(std::string_view page);
    void Report(std::string eventName, HelpDeskMap eventData = HelpDeskMap::object());
    void ReportUnreadCount(bool fromCache);

    Journal m_Journal{"help_desk"};
    Conversation m_Conversation;
    IHelpDeskEventsListener* m_Listener = nullptr;
    bool m_IsInstalled = false;
    bool m_ShowsConversation = false;
    std::int64_t m_UnreadCount = 0;
    View m_Page;
};

} // namespace tavrin::sdk
