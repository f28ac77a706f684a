#include "app/installers.h"
#include "app/preloader/preloader_screen.h"
#include "engine/scenes.h"

namespace tavrin::cindra {

void InstallPreloaderScene(Scene& scene) {
    Scenes::Instance().Root().BindInstance<LoadingBar>(scene.Add<LoadingBar>());
    scene.Add<PreloaderScreen>();
}

} // namespace tavrin::cindra
