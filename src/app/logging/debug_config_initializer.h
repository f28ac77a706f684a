#pragma once

#include "engine/task.h"

namespace tavrin::pelk {
class DebugConfigStorage;
}

namespace tavrin::cindra {

/// Fetches the testers' overrides that the app reads, and tells the store which it has of its own.
/// It runs before logging is configured, so it writes to Qt's log.
class DebugConfigInitializer : public QObject {
public:
    explicit DebugConfigInitializer(pelk::DebugConfigStorage& storage) : m_DebugConfigStorage(storage) {}

    /// Reports a failure and goes on.
    Task<> InitializeAsync();
    void DefineAppDebugConfig();

private:
    pelk::DebugConfigStorage& m_DebugConfigStorage;
};

} // namespace tavrin::cindra
