/*
 * Maps full class names to event types, so that text from a scene can be resolved to a type.
 */
#include "platform/core/scene_bus/event_bus_type_helper.h"

#include <stdexcept>

namespace tavrin::pelk {

std::vector<BusEventType> EventBusTypeHelper::GetAllEventTypes() const {
    std::vector<BusEventType> types;
    types.reserve(m_EventTypesMap.size());
    // The map is sorted, so the types come out in the order of their names.
    for (const auto& [name, type] : m_EventTypesMap)
        types.push_back(type);
    return types;
}

std::optional<BusEventType> EventBusTypeHelper::GetEventTypeByName(const std::string& fullName) const {
    const auto found = m_EventTypesMap.find(fullName);
    return found == m_EventTypesMap.end() ? std::nullopt : std::optional(found->second);
}

void EventBusTypeHelper::Add(const std::string& fullName, BusEventType type) {
    // `emplace` leaves an existing entry alone, so the first registration survives the throw.
    if (!m_EventTypesMap.emplace(fullName, type).second)
        throw std::invalid_argument("There is already an event type named " + fullName);
}

} // namespace tavrin::pelk
