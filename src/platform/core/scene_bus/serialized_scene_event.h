#pragma once

#include <QMetaMethod>
#include <QPointer>

#include <optional>
#include <string>

namespace tavrin::pelk {

/// Names a signal of a scene object, written in C++ or in QML.
struct SerializedSceneEvent {
    /// None when the target is gone or has no such signal.
    std::optional<QMetaMethod> Value() const;

    QPointer<QObject> Target;
    std::string FieldName;
};

} // namespace tavrin::pelk
