#include "app/installers.h"
#include "engine/container.h"

namespace tavrin::cindra {

void InstallProject(Container&, Container&) {}

} // namespace tavrin::cindra
