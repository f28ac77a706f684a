/*
 * Serves help-desk requests with local pages and a stored conversation, and answers the listener
 * through posted events. Requests pass through Accept, which refuses them before Install and
 * journals them after it. Open and Close frame a session and mark the game as covered. The unread
 * count is set by Install, raised by pushes and cleared by showing the conversation.
 */
#include "sdk/help_desk/local_help_desk.h"

#include "engine/lifecycle.h"
#include "engine/settings.h"
#include "engine/text.h"

namespace tavrin::sdk {

void LocalHelpDesk::Install(const std::string& appId, const std::string& domainName, const HelpDeskMap& options) {
    if (Settings::Instance().Get<bool>("helpDesk", "failInstall"))
        throw std::runtime_error("The help desk could not start");
    // Set before Accept, which would otherwise refuse to journal the installation itself.
    m_IsInstalled = true;
    m_UnreadCount = Settings::Instance().Get<std::int64_t>("helpDesk", "unreadCount");
    Accept("Install", {{"appId", appId}, {"domainName", domainName}, {"options", options}});
}

void LocalHelpDesk::Login(const HelpDeskMap& user) {
    // Accept runs first, so a login that is about to fail is journaled too. A successful login
    // reports nothing to the listener.
    if (!Accept("Login", user) || !Settings::Instance().Get<bool>("helpDesk", "failLogin"))
        return;
    Post(*this, [this] {
        if (m_Listener)
            m_Listener->HandleAuthenticationFailure(AuthenticationFailureReason::InvalidAuthToken);
    });
}

void LocalHelpDesk::ShowConversation(const HelpDeskMap& configuration) {
    if (!Accept("ShowConversation", configuration))
        return;
    m_UnreadCount = 0;
    // Open reports the start of the session, so it comes before the toggle. Send comes last, so
    // that the events of a first message follow both; it ignores an absent initial text.
    Open("Cindra.Sdk.HelpDesk/ConversationPage");
    m_ShowsConversation = true;
    Report("widgetToggle", {{"visible", true}});
    Send(ToQString(configuration.value("initialUserMessage", "")));
}

void LocalHelpDesk::ShowFaqs() {
    if (Accept("ShowFaqs"))
        Open("Cindra.Sdk.HelpDesk/FaqPage");
}

void LocalHelpDesk::RequestUnreadMessageCount(bool fetchFromServer) {
    // The same local count is given either way; the argument only decides what "fromCache" says.
    if (Accept("RequestUnreadMessageCount"))
        ReportUnreadCount(!fetchFromServer);
}

void LocalHelpDesk::HandlePush(const HelpDeskMap& data) {
    if (!Accept("HandlePush", data))
        return;
    // A message that arrives while the conversation is showing counts as read.
    if (!m_ShowsConversation)
        ++m_UnreadCount;
    if (auto reply = data.value("alert", ""); !reply.empty()) {
        m_Conversation.Add(Conversation::Author::Support, std::move(reply));
        emit messagesChanged();
    }
}

void LocalHelpDesk::Send(const QString& text) {
    const std::string body = text.trimmed().toStdString();
    if (body.empty())
        return;
    // The events leave the text out: the listener logs them, and the log may be sent away.
    if (m_Conversation.IsEmpty())
        Report("conversationStart");
    // Added after the test above, which would otherwise never find the conversation empty.
    m_Conversation.Add(Conversation::Author::Player, body);
    Report("messageAdd", {{"type", "text"}});
    emit messagesChanged();
}

void LocalHelpDesk::Close() {
    m_Page.Close();
    // The flag is read and cleared in one step: closing the FAQ alone reports no toggle, and later
    // pushes count as unread again.
    if (std::exchange(m_ShowsConversation, false))
        Report("widgetToggle", {{"visible", false}});
    Report("helpshiftSessionEnded");
    // The end of a session reads as "nothing unread", which is not so after a visit to the FAQ alone.
    if (m_UnreadCount > 0)
        ReportUnreadCount(true);
    Lifecycle::Instance().SetCovered(false);
}

bool LocalHelpDesk::Accept(const char* call, const HelpDeskMap& arguments) const {
    if (m_IsInstalled)
        m_Journal.Append({{"call", call}, {"arguments", arguments}});
    return m_IsInstalled;
}

void LocalHelpDesk::Open(std::string_view page) {
    // An open page means that a session is running, so going from the FAQ to the conversation
    // reports no second start.
    if (!m_Page)
        Report("helpshiftSessionStarted");
    m_Page.Close();
    m_Page = View(Layer::System, page, this);
    Lifecycle::Instance().SetCovered(true);
}

void LocalHelpDesk::Report(std::string eventName, HelpDeskMap eventData) {
    Post(*this, [this, eventName = std::move(eventName), eventData = std::move(eventData)] {
        // Looked up on delivery, so a listener removed after the event was posted is not called.
        if (m_Listener)
            m_Listener->HandleEvent(eventName, eventData);
    });
}

void LocalHelpDesk::ReportUnreadCount(bool fromCache) {
    Report("receivedUnreadMessageCount", {{"count", m_UnreadCount}, {"fromCache", fromCache}});
}

} // namespace tavrin::sdk
