#include "platform/core/event_bus/event_bus.h"

#include "platform/core/event_bus/event_bus_settings.h"

namespace tavrin::pelk {
namespace {

template <class Key>
const SubscriptionSet* FindSet(const std::map<Key, SubscriptionSet>& sets, const Key& key) {
    const auto found = sets.find(key);
    return found == sets.end() ? nullptr : &found->second;
}

template <class Key>
void RemoveFromSet(std::map<Key, SubscriptionSet>& sets, const Key& key, const SubscriptionSet::Item& subscription) {
    const auto found = sets.find(key);
    if (found == sets.end())
        return;
    found->second.Remove(subscription);
    if (found->second.IsEmpty())
        sets.erase(found);
}

/// "00:00:00", with seven digits of fraction unless they are all zero.
std::string TimeSpanText(std::chrono::nanoseconds elapsed) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const std::chrono::hh_mm_ss time(std::chrono::floor<Ticks>(elapsed));
    const auto whole =
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    return time.subseconds() == Ticks::zero() ? whole : fmt::format("{}.{:07}", whole, time.subseconds().count());
}

} // namespace

void EventBus::Publish(IBusEvent& busEvent, const std::string& topic) {
    const std::scoped_lock lock(m_Locker);
    const auto started = std::chrono::steady_clock::now();
    const bool isTraced = m_Logger.IsEnabled(LogLevel::Debug) && EventBusSettings::Instance().EnableDebugMessages;

    const auto* set =
        topic.empty() ? FindSet(m_EventTypeMap, BusEventType::Of(busEvent)) : FindSet(m_EventTopicsMap, topic);
    if (!set) {
        if (isTraced)
            m_Logger.Debug("Published message: <i>{Event}</i>. No subscribers.", busEvent.Name());
        return;
    }

    Deliver(busEvent, set->InDeliveryOrder());
    if (isTraced) {
        m_Logger.Debug("Published message: <i>{0}</i>. Time elapsed: <i>{1}</i>.", busEvent.Name(),
                       TimeSpanText(std::chrono::steady_clock::now() - started));
    }
}

void EventBus::Deliver(IBusEvent& busEvent, const std::vector<SubscriptionPtr>& subscriptions) {
    for (const auto& subscription : subscriptions) {
        if (!subscription->Handler.IsAlive()) {
            RemoveSubscription(subscription);
            continue;
        }
        try {
            if (subscription->Accepts(BusEventType::Of(busEvent)))
                subscription->Deliver(busEvent);
        } catch (...) {
            m_Logger.Error(std::current_exception(), "Error while delivering {Event}", busEvent.Name());
        }
        if (busEvent.IsUsed())
            return;
    }
}

EventBus::SubscriptionPtr EventBus::CreateSubscription(BusEventType type, std::string topic) {
    return std::make_shared<SubscriptionState>(m_Self, type, std::move(topic));
}

void EventBus::CompleteSubscription(const SubscriptionPtr& subscription, BusHandler handler) {
    const std::scoped_lock lock(m_Locker);
    RemoveSubscription(subscription);
    RemoveHandler(handler.Identity);

    subscription->Handler = std::move(handler);
    m_HandlersMap[subscription->Handler.Identity] = subscription;
    m_EventTypeMap[subscription->EventType].Add(subscription);
    if (!subscription->Topic.empty())
        m_EventTopicsMap[subscription->Topic].Add(subscription);
}

void EventBus::RemoveHandler(const HandlerIdentity& handler) {
    const std::scoped_lock lock(m_Locker);
    if (const auto found = m_HandlersMap.find(handler); found != m_HandlersMap.end())
        RemoveSubscription(found->second);
}

void EventBus::RemoveSubscription(SubscriptionPtr subscription) {
    const std::scoped_lock lock(m_Locker);
    RemoveFromSet(m_EventTypeMap, subscription->EventType, subscription);
    RemoveFromSet(m_EventTopicsMap, subscription->Topic, subscription);

    // By now the handler may belong to a newer subscription.
    const auto entry = m_HandlersMap.find(subscription->Handler.Identity);
    if (entry != m_HandlersMap.end() && entry->second == subscription)
        m_HandlersMap.erase(entry);
}

} // namespace tavrin::pelk
