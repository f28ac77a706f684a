#pragma once

#include "local_server/player.h"
#include "protocol/namespaces.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

/// The weekly league. Each player has a table of their own, filled with simulated rivals; the best game of the week
/// counts, and the top ten move up a league.
namespace tavrin::server::league {

/// Ends the player's season if its week is over. Call it before anything else here.
void CatchUp(Player& player, UnixTime now);

void CountWin(Player& player, std::int64_t rawScore);

/// Both do nothing for a player who has not qualified.
void Join(Player& player);
void Leave(Player& player);

proto::game::LeaderboardState StateOf(const Player& player, UnixTime now);
proto::game::GetMultiplierPointsResponse MultiplierPoints();

} // namespace tavrin::server::league
