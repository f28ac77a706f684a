#pragma once

#include "app/initialization/initialization_command.h"
#include "engine/container.h"

namespace tavrin::cindra {

/// Creates commands through the context's container and runs them in order. One that fails is logged and passed over.
class InitializationBootstrapper : public QObject {
    Q_OBJECT

public:
    explicit InitializationBootstrapper(const InitializationContext& context) : m_Context(context) {}

    template <std::derived_from<IInitializationCommand> T>
    void AddInitializationCommand() {
        m_CommandTypes.push_back(&Create<T>);
    }

    template <std::derived_from<IInitializationCommand> T>
    void AddPreInitializationCommand() {
        m_PreCommandTypes.push_back(&Create<T>);
    }

    Task<> InitAsync();
    /// Drops the commands of the run before, and runs new ones.
    Task<> ReInitAsync() { return InitAsync(); }
    Task<> ExecutePreCommandsAsync();

    /// The share of the commands that have succeeded.
    float Progress() const { return m_Progress; }

signals:
    void OnCommandInitStarted(const std::string& name);
    void OnCommandInitFinished(const std::string& name);

private:
    using Command = std::unique_ptr<IInitializationCommand>;
    using CommandType = Command (*)(const InitializationContext&);

    template <class T>
    static Command Create(const InitializationContext& context) {
        return context.Container.Create<T>(context);
    }

    Task<bool> RunTimed(IInitializationCommand* command);

    pelk::Logger m_Logger = InitializationConstants::Logger().ForContext(typeid(InitializationBootstrapper));
    InitializationContext m_Context;
    std::vector<CommandType> m_PreCommandTypes, m_CommandTypes;
    std::vector<Command> m_PreCommands, m_Commands;
    float m_Progress = 0;
};

} // namespace tavrin::cindra
