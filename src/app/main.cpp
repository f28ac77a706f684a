/*
 * Turns the command line into options, then prints the help, prints the version or plays the game.
 * Help wins when both it and the version are asked for. Exceptions from parsing and from play end
 * in the one handler in `main`, which writes the message to stderr. The exit code is then the one
 * that a `StartError` carries, or 1 for another exception.
 */
#include "app/application.h"
#include "engine/app_info.h"
#include "engine/engine.h"
#include "engine/start_error.h"

#include <QGuiApplication>

#include <fmt/format.h>

using namespace tavrin;

namespace {

int Play(const cindra::Options& options, char* programName) {
    Engine::PrepareProcess();
    int argumentCount = 1;
    const QGuiApplication process(argumentCount, &programName);

    // Declared before the application so that it is destroyed after it.
    Engine engine(FolderPaths::OfUser(), options.Screen, Clock::Mode::Running);
    cindra::Application application(options);
    application.Start();
    return engine.Run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const auto options = cindra::Options::Parse(arguments);
        if (options.ShowHelp)
            fmt::print("{}", cindra::Options::Usage());
        else if (options.ShowVersion)
            fmt::print("{} {}\n", app_info::Name, app_info::Version());
        else
            return Play(options, argv[0]);
        return 0;
    } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const StartError*>(&error);
        fmt::print(stderr, "{}: {}\n", app_info::ProgramName, error.what());
        if (refusal && !refusal->Detail.empty())
            fmt::print(stderr, "{}\n", refusal->Detail);
        return refusal ? refusal->ExitCode : 1;
    }
}
