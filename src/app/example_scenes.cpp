/*
 * Registers the platform's own example scenes first, then two more by name, handing over their
 * installers as functions that are not called here.
 */
#include "platform/core/examples/example_scenes.h"

#include "app/installers.h"
#include "engine/scenes.h"
#include "platform/advertising/examples/advertising_installer.h"
#include "platform/social/example/social_example.h"

namespace tavrin::cindra {

void RegisterExampleScenes(Scenes& scenes) {
    pelk::RegisterCoreExampleScenes(scenes);
    scenes.Register("SocialExample", pelk::SocialExampleInstaller);
    scenes.Register("AdvertisingExample", pelk::AdvertisingInstaller);
}

} // namespace tavrin::cindra
