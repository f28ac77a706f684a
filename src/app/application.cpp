/*
 * Builds one run of the game from the command line options and tears it down again. The
 * constructor settles the environment and the server address, registers the scenes and checks the
 * requested one, so bad input fails before anything is opened. Start then installs the shared
 * services, loads the first scene and begins the lifecycle, in that order, since scenes resolve
 * those services.
 */
#include "app/application.h"

#include "app/installers.h"
#include "engine/lifecycle.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/start_error.h"

#include <fmt/format.h>

namespace tavrin::cindra {

pelk::EnvConf::Scope ChooseEnvironment(const Options& options, pelk::EnvironmentConfig environments) {
    const auto known = environments.Environments();
    if (known.empty())
        throw StartError("The build has no environment configuration");
    // An empty name is no error: it skips the check and is passed on as it is.
    const std::string& name = options.Environment;
    if (!name.empty() && std::ranges::find(known, name, &pelk::Environment::Name) == known.end())
        throw StartError(fmt::format("--environment: the build has no environment {}", name), StartError::BadInput);

    // An address from the options wins over the setting. The origin is remembered so that the
    // error below names the place the player has to correct.
    const bool isFromSettings = options.ServerUrl.empty();
    try {
        return pelk::EnvConf::Scope(std::move(environments), options.Environment,
                                    isFromSettings ? Settings::Instance().Get("server", "url") : options.ServerUrl);
    } catch (const std::invalid_argument& error) {
        const char* source = isFromSettings ? "Bad setting \"server.url\"" : "--server-url";
        throw StartError(fmt::format("{}: {}", source, error.what()), StartError::BadInput);
    }
}

Application::Application(const Options& options)
    : m_Environment(ChooseEnvironment(options, pelk::EnvironmentConfig::Load())), m_FirstScene(options.Scene) {
    auto& scenes = Scenes::Instance();
    scenes.Register(PreloaderSceneName, InstallPreloaderScene);
    scenes.Register(GameSceneName, InstallGameScene);
    RegisterExampleScenes(scenes);

    // The game scene cannot be opened by itself: it needs what the preloader starts.
    auto names = scenes.Names();
    // The list is a copy, so the game scene stays registered and can still be loaded later. It is
    // missing only from the accepted names and from the error text.
    std::erase(names, GameSceneName);
    if (std::ranges::find(names, m_FirstScene) == names.end())
        throw StartError(fmt::format("--scene: must be one of {}", fmt::join(names, ", ")), StartError::BadInput);
}

Application::~Application() {
    // The body runs before the members are destroyed, so the scenes are taken down while the
    // environment is still in force.
    Scenes::Instance().Clear();
}

void Application::Start() {
    auto& scenes = Scenes::Instance();
    InstallProject(scenes.Application(), scenes.Root());
    scenes.Load(m_FirstScene);
    Lifecycle::Instance().Begin();
}

} // namespace tavrin::cindra
