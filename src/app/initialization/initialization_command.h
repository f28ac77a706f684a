#pragma once

#include "engine/task.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin {
class Container;
}

namespace tavrin::cindra {

struct InitializationContext {
    /// What a command reads from and binds into.
    tavrin::Container& Container;
    /// Set for a repeated run, in which commands skip their one-time subscriptions and bindings.
    bool IsReloading = false;
};

struct InitializationConstants {
    static pelk::Logger Logger() { return pelk::LogManager::ForChannel("Initialization"); }
};

/// One named piece of start-up work. A command that subscribes to something must be kept for as long as it listens.
class IInitializationCommand : public QObject {
public:
    virtual std::string Name() const = 0;
};

class BaseInitializationCommand : public IInitializationCommand {
public:
    explicit BaseInitializationCommand(const InitializationContext& context) : Context(context) {}

    const InitializationContext Context;
};

class InitializationCommand : public BaseInitializationCommand {
public:
    using BaseInitializationCommand::BaseInitializationCommand;

    virtual void Init() = 0;
};

class AsyncInitializationCommand : public BaseInitializationCommand {
public:
    using BaseInitializationCommand::BaseInitializationCommand;

    virtual Task<> InitAsync() = 0;
};

} // namespace tavrin::cindra
