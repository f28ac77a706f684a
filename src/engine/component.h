#pragma once

#include <QObject>

namespace tavrin {

/// An object of a scene. All of a scene's components are constructed, then all woken, then all started.
class Component : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Sets itself up and subscribes. The others exist, but may not have woken.
    virtual void Awake() {}

    /// Begins its work. The others have woken.
    virtual void Start() {}
};

} // namespace tavrin
