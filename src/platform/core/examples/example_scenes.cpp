/*
 * Fills two demo scenes and registers their install functions by name. Each install function adds
 * components to the scene it is given and hands the references that Add returns to the
 * constructors of later components, so the order of the Add calls follows their dependencies.
 */
#include "platform/core/examples/example_scenes.h"

#include "engine/scenes.h"
#include "platform/core/examples/bus_usages_examples.h"
#include "platform/core/examples/device_info_test_screen.h"
#include "platform/core/examples/proxy_example.h"
#include "platform/core/scene_bus/event_bus_out_proxy.h"
#include "sdk/device_info/local_device_info_plugin.h"

namespace tavrin::pelk {
namespace {

/// The entry "Scene" of the event bus settings.
constexpr auto SceneBusGuid = "6f1c7a52-3d0e-4b8f-9a41-c25e7d90b318";

void InstallDeviceInfoExample(Scene& scene) {
    scene.Add<DeviceInfoTest>(scene.Add<sdk::LocalDeviceInfoPlugin>());
}

void InstallEventBusExample(Scene& scene) {
    auto& buses = scene.Add<GlobalEventBuses>();
    // The inner Add runs first, because the screen's constructor takes the bus it returns.
    auto& screen = scene.Add<ProxyExample>(scene.Add<LocalEventBus>());

    std::vector<EventBusOutProxy::ProxyItem> items;
    // These are signals declared in ProxyExample, named as text, so the compiler will not notice
    // when one is renamed there.
    for (const char* signal : {"clicked", "toggled", "textEntered", "counted", "slid"})
        items.push_back({.SceneEvent = {&screen, signal}, .GlobalBusGuid = SceneBusGuid});
    scene.Add<EventBusOutProxy>(std::move(items), buses);
    scene.Add<BusUsagesExamples>();
}

} // namespace

void RegisterCoreExampleScenes(Scenes& scenes) {
    scenes.Register("DeviceInfoExample", InstallDeviceInfoExample);
    scenes.Register("EventBusExample", InstallEventBusExample);
}

} // namespace tavrin::pelk
