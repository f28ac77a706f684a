/*
 * Makes the win streak editable from the console, reading it from one record and writing it to
 * two.
 */
#pragma once

#include "diagnostics/console/option_container.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"

namespace tavrin::cindra {

class WinStreakCheats : public OptionContainer {
public:
    WinStreakCheats(GameUserData& user, DeskUserData& desk) : OptionContainer("WinStreakCheats") {
        AddInteger(
            "LastSuccessionWins", [&user] { return user.LastSuccessionWins; },
            [&user, &desk](int wins) {
                // Entering 5 sets both PlayerLevel and LastSuccessionWins to 5, which keeps the
                // records in step.
                desk.PlayerLevel = wins;
                user.LastSuccessionWins = wins;
            });
    }
};

} // namespace tavrin::cindra
