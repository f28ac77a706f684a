#include "platform/core/event_bus/subscription_set.h"

#include <algorithm>

namespace tavrin::pelk {

void SubscriptionSet::Add(Item subscription) {
    if (m_Vacated.empty()) {
        m_Places.push_back(std::move(subscription));
        return;
    }
    m_Places[m_Vacated.back()] = std::move(subscription);
    m_Vacated.pop_back();
}

void SubscriptionSet::Remove(const Item& subscription) {
    if (const auto place = std::ranges::find(m_Places, subscription); place != m_Places.end()) {
        m_Vacated.push_back(place - m_Places.begin());
        place->reset();
    }
}

std::vector<SubscriptionSet::Item> SubscriptionSet::InDeliveryOrder() const {
    auto subscriptions = m_Places;
    std::erase(subscriptions, nullptr);
    std::ranges::stable_sort(subscriptions, std::greater(), &SubscriptionState::Priority);
    return subscriptions;
}

} // namespace tavrin::pelk
