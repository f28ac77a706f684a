#pragma once

#include "engine/scene.h"
#include "platform/advertising/applovin/applovin_advertising_config.h"
#include "platform/advertising/examples/advertising_base_example.h"
#include "platform/advertising/i_advertising_manager.h"

namespace tavrin::pelk {

/// The example scene, which offers the game's own placements. An enclosing container must bind the ad manager.
inline void AdvertisingInstaller(Scene& scene) {
    scene.Add<AdvertisingBaseExample>(ApplovinAdvertisingConfig::Instance());
}

} // namespace tavrin::pelk
