/*
 * Finds a signal by name among the target's methods, inherited ones included.
 */
#include "platform/core/scene_bus/serialized_scene_event.h"

namespace tavrin::pelk {

std::optional<QMetaMethod> SerializedSceneEvent::Value() const {
    for (int i = 0; Target && i < Target->metaObject()->methodCount(); ++i) {
        const auto method = Target->metaObject()->method(i);
        // Overloads share a name, so the one with the lowest index wins.
        if (method.methodType() == QMetaMethod::Signal && method.name() == FieldName.c_str())
            return method;
    }
    return std::nullopt;
}

} // namespace tavrin::pelk
