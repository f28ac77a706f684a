#include "analytics/pipeline/tavrin_logging_target.h"
#include "app/installers.h"
#include "app/preloader/preloader_screen.h"
#include "app/startup/game_core.h"
#include "engine/scenes.h"

namespace tavrin::cindra {

void InstallPreloaderScene(Scene& scene) {
    auto& root = Scenes::Instance().Root();
    auto& application = Scenes::Instance().Application();

    root.BindInstance<LoadingBar>(scene.Add<LoadingBar>());
    root.BindInstance<IAnalyticsTarget>(scene.AddLasting<TavrinLoggingTarget>(application));

    auto& screen = scene.Add<PreloaderScreen>();
    auto& core = scene.AddLasting<GameCore>(application, root, scene.Add<StartupServices>());
    QObject::connect(&core, &GameCore::OnStartFailed, &screen, &PreloaderScreen::ShowFailure);
}

} // namespace tavrin::cindra
