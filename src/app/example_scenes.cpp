#include "platform/core/examples/example_scenes.h"

#include "app/installers.h"
#include "engine/scenes.h"
#include "platform/advertising/examples/advertising_installer.h"

namespace tavrin::cindra {

void RegisterExampleScenes(Scenes& scenes) {
    pelk::RegisterCoreExampleScenes(scenes);
    scenes.Register("AdvertisingExample", pelk::AdvertisingInstaller);
}

} // namespace tavrin::cindra
