/*
 * Builds the few table rows around the player for the popup's view, and signals once they are all
 * in place.
 */
#include "game/features/league/popups/leaderboard_keep_going_pop_up.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {

LeaderboardKeepGoingPopUp& LeaderboardKeepGoingPopUp::FillData(const proto::game::LeaderboardState& state,
                                                               const SpriteContainer& flags) {
    constexpr int Rows = 5;
    constexpr int RowsDownToPlayer = 4;

    const auto& season = state.current_season();
    const int count = std::min(Rows, season.participants_size());
    // With 20 participants, place 10 gives index 6 and so rows 7 to 11; place 2 gives 0; place 20
    // is held back from 16 to 15, so five rows still fit.
    const int start = std::min(std::max(season.my_position(), RowsDownToPlayer) - RowsDownToPlayer,
                               season.participants_size() - count);

    m_NearRivals.clear();
    for (int i = start; i < start + count; ++i) {
        m_NearRivals.push_back(new LeaderboardItem(this));
        m_NearRivals.back()->Init(season.participants(i), season.my_position(), LeaderboardWindowType::LeaderboardPopUp,
                                  flags);
    }
    emit filled();
    return *this;
}

} // namespace tavrin::cindra
