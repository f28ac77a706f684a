#include "app/installers.h"
#include "engine/scenes.h"

namespace tavrin::cindra {

void InstallGameScene(Scene&) {}

} // namespace tavrin::cindra
