#include "app/application.h"

#include "app/installers.h"
#include "engine/lifecycle.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/start_error.h"

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

pelk::EnvConf::Scope ChooseEnvironment(const Options& options) {
    try {
        const auto fromSettings = Settings::Instance().Get("server", "url");
        return pelk::EnvConf::Scope(options.Environment, options.ServerUrl.empty() ? fromSettings : options.ServerUrl);
    } catch (const std::invalid_argument& error) {
        throw StartError(fmt::format("Bad setting \"server.url\": {}", error.what()), StartError::BadInput);
    }
}

} // namespace

Application::Application(const Options& options)
    : m_Environment(ChooseEnvironment(options)), m_FirstScene(options.Scene) {
    auto& scenes = Scenes::Instance();
    scenes.Register(PreloaderSceneName, InstallPreloaderScene);
    scenes.Register(GameSceneName, InstallGameScene);
    RegisterExampleScenes(scenes);

    // The game scene cannot be opened by itself: it needs what the preloader starts.
    auto names = scenes.Names();
    std::erase(names, GameSceneName);
    if (std::ranges::find(names, m_FirstScene) == names.end())
        throw StartError(fmt::format("--scene: must be one of {}", fmt::join(names, ", ")), StartError::BadInput);
}

Application::~Application() {
    Scenes::Instance().Clear();
}

void Application::Start() {
    auto& scenes = Scenes::Instance();
    InstallProject(scenes.Application(), scenes.Root());
    scenes.Load(m_FirstScene);
    Lifecycle::Instance().Begin();
}

} // namespace tavrin::cindra
