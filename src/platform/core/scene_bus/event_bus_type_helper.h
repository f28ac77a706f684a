#pragma once

#include "platform/core/event_bus/bus_event.h"
#include "platform/core/logging/type_name.h"

#include <map>
#include <optional>
#include <vector>

namespace tavrin::pelk {

/// The event classes that scenes may name as text.
class EventBusTypeHelper {
public:
    /// Modules with "Pelk" in their name are the platform's own and are left out. Throws for a class added twice.
    template <BusEvent... Events>
    void AddModule(std::string_view moduleName) {
        if (moduleName.find("Pelk") == std::string_view::npos)
            (Add(FullTypeName(typeid(Events)), BusEventType::Of<Events>()), ...);
    }

    std::vector<BusEventType> GetAllEventTypes() const;
    std::optional<BusEventType> GetEventTypeByName(const std::string& fullName) const;

private:
    void Add(const std::string& fullName, BusEventType type);

    std::map<std::string, BusEventType> m_EventTypesMap;
};

} // namespace tavrin::pelk
