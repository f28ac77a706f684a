#include "app/installers.h"
#include "engine/scenes.h"

namespace tavrin::cindra {

void RegisterExampleScenes(Scenes&) {}

} // namespace tavrin::cindra
