/*
 * Runs the pre-commands and then the main commands, each awaited to its end before the next one
 * starts. An exception derived from std::exception is logged and costs only the command that threw
 * it while running. Signals tell listeners which command has started or finished, and the commands
 * stay in their vectors after the run, so connections made by a command can outlast its own
 * initialization.
 */
#include "app/template/initialization_bootstrapper.h"

#include "engine/clock.h"
#include "platform/core/logging/type_name.h"

namespace tavrin::cindra {
namespace {

// The interface has no run method of its own, so the kind is found by cast. A command of neither
// kind does nothing and counts as a success.
Task<> RunCommand(IInitializationCommand* command) {
    if (auto* waiting = dynamic_cast<AsyncInitializationCommand*>(command))
        co_await waiting->InitAsync();
    else if (auto* immediate = dynamic_cast<InitializationCommand*>(command))
        immediate->Init();
}

long MillisecondsSince(Seconds start) {
    // Dividing by 1ms turns the duration into a plain number: 0.2504 s becomes 250.4 and is
    // rounded to 250.
    return std::lround((Clock::Instance().RealTime() - start) / 1ms);
}

std::string TypeNameOf(const std::exception& error) {
    // For a polymorphic reference typeid gives the type that was thrown, not std::exception.
    return pelk::FullTypeName(typeid(error));
}

} // namespace

Task<> InitializationBootstrapper::ExecutePreCommandsAsync() {
    m_PreCommands.clear();
    for (const CommandType create : m_PreCommandTypes) {
        // Each pre-command is created just before it runs, so its constructor can use what earlier
        // ones have set up. The raw pointer survives growth of the vector, since only the
        // unique_ptr moves.
        auto* command = m_PreCommands.emplace_back(create(m_Context)).get();
        emit OnCommandInitStarted(command->Name());
        try {
            co_await RunCommand(command);
        } catch (const std::exception& error) {
            m_Logger.Error(error, R"(Failed initialization of '{0}' pre command. An exception "{1}: {2}" occured)",
                           command->Name(), TypeNameOf(error), error.what());
        }
        emit OnCommandInitFinished(command->Name());
    }
}

Task<> InitializationBootstrapper::InitAsync() {
    co_await ExecutePreCommandsAsync();

    const Seconds start = Clock::Instance().RealTime();
    m_Commands.clear();
    // The main commands are all created before the first of them runs. A constructor here can rely
    // on the pre-commands' work, but not on that of another main command.
    for (const CommandType create : m_CommandTypes)
        m_Commands.push_back(create(m_Context));

    m_Logger.Information("Started game initialization");
    float finished = 0;
    for (const Command& command : m_Commands) {
        const bool succeeded = co_await RunTimed(command.get());
        if (!succeeded)
            continue;
        // Set before the signal, so a listener that reads Progress sees the new value. The divisor
        // counts failed commands too: with four commands and one failure it ends at 0.75.
        m_Progress = ++finished / static_cast<float>(m_Commands.size());
        emit OnCommandInitFinished(command->Name());
    }
    m_Logger.Information("Finish game initialization in {0} ms", MillisecondsSince(start));
}

Task<bool> InitializationBootstrapper::RunTimed(IInitializationCommand* command) {
    const Seconds start = Clock::Instance().RealTime();
    const std::string name = command->Name();
    m_Logger.Information("Started initialization of '{Command}'", name);
    emit OnCommandInitStarted(name);
    try {
        co_await RunCommand(command);
    } catch (const std::exception& error) {
        m_Logger.Error(error, R"(Failed initialization of '{0}' in {1} ms. An exception "{2}: {3}" occured)", name,
                       MillisecondsSince(start), TypeNameOf(error), error.what());
        co_return false;
    }
    m_Logger.Information("Finished initialization of '{0}' in {1} ms", name, MillisecondsSince(start));
    co_return true;
}

} // namespace tavrin::cindra
