#pragma once

#include "game/features/league/table/leaderboard_window.h"
#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// The league table.
class LeaderboardPopUp : public PopupWithMessage {
    Q_OBJECT
    Q_PROPERTY(tavrin::cindra::LeaderboardWindow* league MEMBER Window CONSTANT)

public:
    LeaderboardPopUp() : PopupWithMessage("Cindra.League/LeagueTablePopup") {}

    /// A child object, so that it outlasts the view.
    LeaderboardWindow* Window = new LeaderboardWindow(LeaderboardWindowType::LeaderboardPopUp, *this);
};

} // namespace tavrin::cindra
