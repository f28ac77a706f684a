#pragma once

namespace tavrin {
class Container;
class Scene;
} // namespace tavrin

namespace tavrin::cindra {

/// Starts the console, with the system's options, for the life of `application`.
void StartDebugConsole(Container& application);

/// Adds the options of the finished game scene to the console, if one has been started.
void InstallDebugOptions(Scene& scene);

} // namespace tavrin::cindra
