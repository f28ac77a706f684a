#pragma once

#include "platform/core/event_bus/subscription_state.h"

#include <vector>

namespace tavrin::pelk {

/// Subscriptions in the order they came, except that a newcomer takes the place of the one that left last.
class SubscriptionSet {
public:
    using Item = std::shared_ptr<SubscriptionState>;

    bool IsEmpty() const { return m_Places.size() == m_Vacated.size(); }
    void Add(Item subscription);
    void Remove(const Item& subscription);

    /// Highest priority first, and equal ones in the set's order.
    std::vector<Item> InDeliveryOrder() const;

private:
    std::vector<Item> m_Places;
    std::vector<std::size_t> m_Vacated;
};

} // namespace tavrin::pelk
