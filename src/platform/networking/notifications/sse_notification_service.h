#pragma once

#include "engine/clock.h"
#include "platform/core/results/result.h"
#include "platform/networking/codec/metadata_creator.h"
#include "platform/networking/notifications/event_source.h"
#include "platform/networking/notifications/notification_service.h"
#include "platform/networking/notifications/notification_service_state_model.h"

#include <tavrin/pelkplatform/protocol/notification/notification.pb.h>

namespace tavrin::pelk {

struct SseNotificationServiceConfiguration {
    /// Must end in "/".
    std::string ServerUrl;
};

/// The event stream is only a doorbell: notifications are fetched and acknowledged by ordinary requests.
class SseNotificationService final : public QObject, public INotificationService {
public:
    static constexpr Seconds EventSourceRetryTimeout = 5s;
    static constexpr Seconds MaxEventSourceRetryTimeout = 60s;
    static constexpr const char* SeeActionName = "sse";
    static constexpr const char* GetNotificationsActionName = "notification/api/v1/notification/get-notifications";
    static constexpr const char* AckNotificationsActionName = "notification/api/v1/notification/ack-notifications";

    SseNotificationService(IHttpClient& httpClient, const SseNotificationServiceConfiguration& configuration);

    void Init() override;
    void EnableConnectionCheck(bool isEnabled) override;
    void AckNotification(const std::string& id) override;

private:
    using Notifications = std::vector<proto::notification::Notification>;

    void Add(SseNotificationSubscription subscription) override;
    void Remove(const void* handler) override;

    void InitEventSource();
    void PlanReconnection();
    Task<> ReconnectAfter(Seconds delay);
    void CheckEventSourceConnection();
    void OnSseMessageReceived(const EventSourceMessageEvent& event);

    Task<> OnNotificationEventReceived();
    Task<Result<Notifications>> FetchNotifications();
    Notifications FilteredNotAckNotifications(Notifications notifications) const;
    void NotifySubscribers(const Notifications& notifications);
    void Deliver(const proto::notification::Notification& notification,
                 const SseNotificationSubscription& subscription);

    void SendAcknowledgementsSoon();
    Task<> SendAcknowledgements();
    Task<> ScheduleAckNotifications();
    Task<Result<>> AckNotifications(std::set<std::string> ids);

    IHttpClient& m_HttpClient;
    MetadataCreator m_MetadataCreator;
    EventSource m_EventSource;
    Logger m_Logger = NetworkingConstants::Logger().ForContext(typeid(SseNotificationService));
    NotificationServiceStateModel m_NotificationServiceData = NotificationServiceStateModel::Load();
    std::vector<SseNotificationSubscription> m_Subscriptions;

    /// What late subscribers are served from.
    Notifications m_FetchedNotifications;
    bool m_IsFetching = false;
    bool m_IsNotificationReceivedDuringFetch = false;
    /// The running fetch may have been answered before the server heard of these.
    std::set<std::string> m_ConfirmedDuringFetch;

    Seconds m_EventSourceDisconnectTime{};
    Seconds m_CurrentEventSourceRetryTimeout = EventSourceRetryTimeout;
    bool m_IsConnectionCheckEnabled = true;
    // Each waits for what it needs, a disconnection's retry time or an acknowledgement, and no longer for every frame.
    Task<> m_Reconnection;
    Task<> m_Acknowledgements;
};

} // namespace tavrin::pelk
