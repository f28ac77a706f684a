#pragma once

#include <string>

/// Shortcuts to the environment that the game runs in.
namespace tavrin::cindra::Configs {

std::string AssetsUrl();

/// Its name in lower case, such as "prod".
std::string ActiveEnvironment();

} // namespace tavrin::cindra::Configs
