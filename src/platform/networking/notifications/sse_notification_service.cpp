#include "platform/networking/notifications/sse_notification_service.h"

#include "engine/text.h"
#include "platform/networking/http/i_http_client.h"

#include <fmt/ranges.h>

namespace tavrin::pelk {
namespace {

using namespace proto::notification;

constexpr Seconds AckRetryDelay = 5s;

/// The service outlives any one request, so an exception is one more way for a request to fail.
template <typename Reply>
Task<HttpResponse<Reply>> SendWithoutThrowing(HttpRequest<Reply> request) {
    try {
        co_return co_await request.SendAsync();
    } catch (const std::exception& error) {
        co_return HttpResponse<Reply>::Failure(error.what());
    }
}

} // namespace

SseNotificationService::SseNotificationService(IHttpClient& httpClient,
                                               const SseNotificationServiceConfiguration& configuration)
    : m_HttpClient(httpClient),
      m_EventSource(QUrl(ToQString(configuration.ServerUrl + SeeActionName)), httpClient, m_MetadataCreator) {}

void SseNotificationService::Init() {
    InitEventSource();
    SendAcknowledgementsSoon();
}

void SseNotificationService::EnableConnectionCheck(bool isEnabled) {
    m_IsConnectionCheckEnabled = isEnabled;
    PlanReconnection();
}

void SseNotificationService::Add(SseNotificationSubscription subscription) {
    Remove(subscription.Handler);
    m_Subscriptions.push_back(subscription);
    for (const auto& notification : FilteredNotAckNotifications(m_FetchedNotifications))
        Deliver(notification, subscription);
}

void SseNotificationService::Remove(const void* handler) {
    std::erase_if(m_Subscriptions, [&](const auto& subscription) { return subscription.Handler == handler; });
}

void SseNotificationService::InitEventSource() {
    connect(&m_EventSource, &EventSource::OnMessageReceived, this, &SseNotificationService::OnSseMessageReceived);
    connect(&m_EventSource, &EventSource::OnBeforeConnectStart, this, [this] { OnNotificationEventReceived(); });
    connect(&m_EventSource, &EventSource::OnSuccessfulConnect, this,
            [this] { m_CurrentEventSourceRetryTimeout = EventSourceRetryTimeout; });
    connect(&m_EventSource, &EventSource::OnDisconnected, this, [this] {
        m_EventSourceDisconnectTime = Clock::Instance().GameTime();
        PlanReconnection();
    });
    m_EventSource.Start();
}

void SseNotificationService::PlanReconnection() {
    m_Reconnection.Stop();
    if (!m_EventSource.IsDisconnected() || !m_IsConnectionCheckEnabled)
        return;
    const Seconds elapsed = Clock::Instance().GameTime() - m_EventSourceDisconnectTime;
    m_Reconnection = ReconnectAfter(std::max(m_CurrentEventSourceRetryTimeout - elapsed, Seconds::zero()));
}

// The retry time is over once the delay ends.
Task<> SseNotificationService::ReconnectAfter(Seconds delay) {
    co_await Delay(delay);
    CheckEventSourceConnection();
}

void SseNotificationService::CheckEventSourceConnection() {
    const Seconds elapsed = Clock::Instance().GameTime() - m_EventSourceDisconnectTime;
    if (!m_EventSource.IsDisconnected() || !m_IsConnectionCheckEnabled)
        return;
    m_CurrentEventSourceRetryTimeout = std::min(2 * m_CurrentEventSourceRetryTimeout, MaxEventSourceRetryTimeout);
    m_Logger.Information("EventSource trying to reconnect after a '{0}' seconds timeout", elapsed.count());
    m_EventSource.Start();
}

void SseNotificationService::OnSseMessageReceived(const EventSourceMessageEvent& event) {
    if (event.Event == "notification") {
        m_Logger.Debug("Received 'notification' SSE event");
        OnNotificationEventReceived();
    } else if (event.Event != "heartbeat") {
        m_Logger.Warning("Received unknown SSE event '{Event}'", event.Event);
    }
}

/// Events that arrive during a fetch collapse into one more, and only the last success of such a burst is delivered.
Task<> SseNotificationService::OnNotificationEventReceived() {
    if (std::exchange(m_IsFetching, true)) {
        m_IsNotificationReceivedDuringFetch = true;
        co_return;
    }
    std::optional<Notifications> latest;
    do {
        const auto fetched = co_await FetchNotifications();
        if (fetched.IsSuccess())
            latest = fetched.Data();
    } while (std::exchange(m_IsNotificationReceivedDuringFetch, false));

    if (latest)
        m_FetchedNotifications = FilteredNotAckNotifications(*latest);
    m_IsFetching = false;
    m_ConfirmedDuringFetch.clear();
    if (latest)
        NotifySubscribers(m_FetchedNotifications);
}

Task<Result<SseNotificationService::Notifications>> SseNotificationService::FetchNotifications() {
    const auto request = m_HttpClient.BuildRequest(GetNotificationsActionName)
                             .WithRequestData(GetNotificationsRequest())
                             .WithResponseType<GetNotificationsResponse>()
                             .Build();
    const auto response = co_await SendWithoutThrowing(request);
    if (!response.IsSuccess) {
        m_Logger.Information("FetchNotifications request failed due to error: '{Error}'", response.Error);
        co_return Result<Notifications>::FromError();
    }
    Notifications notifications(response.Data->notifications().begin(), response.Data->notifications().end());
    std::vector<std::string> ids;
    for (const auto& notification : notifications)
        ids.push_back(notification.id());
    m_Logger.Information("Received {0} new notifications with ids: '{1}'", ids.size(),
                         fmt::to_string(fmt::join(ids, ", ")));
    co_return Result<Notifications>::FromSuccess(std::move(notifications));
}

SseNotificationService::Notifications
SseNotificationService::FilteredNotAckNotifications(Notifications notifications) const {
    std::erase_if(notifications, [this](const auto& notification) {
        return m_NotificationServiceData.ScheduledForAckNotificationIds.contains(notification.id()) ||
               m_ConfirmedDuringFetch.contains(notification.id());
    });
    return notifications;
}

void SseNotificationService::NotifySubscribers(const Notifications& notifications) {
    // A handler may subscribe or unsubscribe; one that subscribes now is served by that call.
    const auto subscriptions = m_Subscriptions;
    for (const auto& notification : notifications) {
        for (const auto& subscription : subscriptions) {
            if (std::ranges::count(m_Subscriptions, subscription.Handler, &SseNotificationSubscription::Handler) > 0)
                Deliver(notification, subscription);
        }
    }
}

void SseNotificationService::Deliver(const proto::notification::Notification& notification,
                                     const SseNotificationSubscription& subscription) {
    if (notification.action_name() != subscription.ActionName)
        return;
    const auto acknowledge = [service = QPointer(this), id = notification.id()] {
        if (service)
            service->AckNotification(id);
    };
    try {
        subscription.Deliver({notification.action_name(), notification.id(), acknowledge}, notification.payload());
    } catch (const std::exception& error) {
        m_Logger.Error(error,
                       "Exception during '{ActionName}' notification delivery. An exception \"{Exception}\" occured",
                       notification.action_name(), LoggedException(error).Summary());
    }
}

void SseNotificationService::AckNotification(const std::string& id) {
    m_NotificationServiceData.ScheduledForAckNotificationIds.insert(id);
    m_NotificationServiceData.Save();
    SendAcknowledgementsSoon();
}

void SseNotificationService::SendAcknowledgementsSoon() {
    if (!m_Acknowledgements.IsRunning())
        m_Acknowledgements = SendAcknowledgements();
}

/// Sends what is scheduled, in the next frame so that the acknowledgements of one delivery go together, until none is
/// left; a failed send is tried again after a pause.
Task<> SseNotificationService::SendAcknowledgements() {
    co_await NextFrame();
    while (!m_NotificationServiceData.ScheduledForAckNotificationIds.empty())
        co_await ScheduleAckNotifications();
}

Task<> SseNotificationService::ScheduleAckNotifications() {
    auto& scheduled = m_NotificationServiceData.ScheduledForAckNotificationIds;
    const std::set<std::string> sent = scheduled;
    const Result<> result = co_await AckNotifications(sent);
    if (!result.IsSuccess())
        co_return co_await Delay(AckRetryDelay);

    m_FetchedNotifications = FilteredNotAckNotifications(m_FetchedNotifications);
    if (m_IsFetching)
        m_ConfirmedDuringFetch.insert(sent.begin(), sent.end());
    for (const std::string& id : sent)
        scheduled.erase(id);
    m_NotificationServiceData.Save();
}

Task<Result<>> SseNotificationService::AckNotifications(std::set<std::string> ids) {
    AckNotificationsRequest message;
    message.mutable_message_ids()->Assign(ids.begin(), ids.end());
    const auto request = m_HttpClient.BuildRequest(AckNotificationsActionName).WithRequestData(message).Build();
    const auto response = co_await SendWithoutThrowing(request);
    if (!response.IsSuccess) {
        m_Logger.Information("Acknowledge failed due to error: '{Error}'", response.Error);
        co_return Result<>::FromError();
    }
    m_Logger.Information("Successfully acknowledged {0} notifications with ids: '{1}'", ids.size(),
                         fmt::to_string(fmt::join(ids, ", ")));
    co_return Result<>::FromSuccess();
}

} // namespace tavrin::pelk
