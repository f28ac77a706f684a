#include "platform/networking/socket/notification_controller.h"

#include <QStringList>

#include <algorithm>

namespace tavrin::pelk {
namespace {

QStringList Segments(const std::string& actionName) {
    return QString::fromStdString(actionName).split('/', Qt::SkipEmptyParts);
}

bool CompareActions(const QStringList& messagePattern, const QStringList& actionNamePattern) {
    return messagePattern.mid(0, actionNamePattern.size()) == actionNamePattern;
}

} // namespace

void NotificationController::HandleReceiveNotification(const RawPacketData& packet, std::exception_ptr exception) {
    const auto& metadata = std::get<NotificationMetadata>(packet.Metadata);
    const QStringList messagePattern = Segments(metadata.ActionName);

    // Selected first, as a listener may subscribe or unsubscribe.
    std::vector<WaiterDelegate> waiters;
    for (const auto& subscription : m_Subscriptions) {
        if (subscription.MessageType == metadata.PayloadType &&
            CompareActions(messagePattern, Segments(subscription.ActionName)))
            waiters.push_back(subscription.Waiter);
    }
    for (const auto& waiter : waiters) {
        try {
            waiter(packet, exception);
        } catch (const std::exception& error) {
            m_Logger.Information(error, "Error invoke waiter");
        }
    }
}

void NotificationController::Add(NotificationSubscription subscription) {
    if (Find(subscription.Listener, subscription.ActionName) != m_Subscriptions.end())
        m_Logger.Information("Already subscribed");
    else
        m_Subscriptions.push_back(std::move(subscription));
}

void NotificationController::Remove(const void* listener, const std::string& actionName) {
    if (const auto found = Find(listener, actionName); found != m_Subscriptions.end())
        m_Subscriptions.erase(found);
    else
        m_Logger.Information("Not subscribed");
}

std::vector<NotificationSubscription>::iterator NotificationController::Find(const void* listener,
                                                                             const std::string& actionName) {
    return std::ranges::find_if(m_Subscriptions, [&](const NotificationSubscription& subscription) {
        return subscription.Listener == listener && subscription.ActionName == actionName;
    });
}

} // namespace tavrin::pelk
