#include "platform/core/examples/example_scenes.h"

#include "app/installers.h"
#include "engine/scenes.h"

namespace tavrin::cindra {

void RegisterExampleScenes(Scenes& scenes) {
    pelk::RegisterCoreExampleScenes(scenes);
}

} // namespace tavrin::cindra
