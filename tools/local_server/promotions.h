#pragma once

#include "local_server/player.h"
#include "protocol/namespaces.h"

#include <tavrin/cindra/protocol/game/customizations.pb.h>

/// Harvest and blossom are promoted in turn, a week each; winter is the holiday gift of the weeks around New Year.
namespace tavrin::server::promotions {

proto::game::GetAvailableCustomizationsResponse Available(UnixTime now);
proto::game::GetCustomizationPromotionResponse Current(const Player& player, UnixTime now);

} // namespace tavrin::server::promotions
