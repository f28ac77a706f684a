#pragma once

namespace tavrin {
class Scenes;
}

namespace tavrin::pelk {

/// Registers the scenes "DeviceInfoExample" and "EventBusExample", which need nothing but the engine.
void RegisterCoreExampleScenes(Scenes& scenes);

} // namespace tavrin::pelk
