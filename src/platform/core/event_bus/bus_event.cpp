#include "platform/core/event_bus/bus_event.h"

#include "platform/core/logging/type_name.h"

namespace tavrin::pelk {

std::string BaseBusEvent::Name() const {
    const auto fullName = FullTypeName(typeid(*this));
    const auto lastScope = fullName.rfind("::", fullName.find('<'));
    return lastScope == std::string::npos ? fullName : fullName.substr(lastScope + 2);
}

} // namespace tavrin::pelk
