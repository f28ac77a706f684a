#pragma once

#include "engine/text.h"
#include "game/features/league/table/leaderboard_window.h"
#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// The result of a season that took the player to another league.
class LeaderboardUpdateLeaguePopUp : public PopupWithMessage {
    Q_OBJECT
    Q_PROPERTY(tavrin::cindra::LeaderboardWindow* league MEMBER LeagueWindow CONSTANT)
    Q_PROPERTY(QString finishPosition MEMBER m_LeagueFinishPosition CONSTANT)

public:
    explicit LeaderboardUpdateLeaguePopUp(std::string_view finishPosition)
        : PopupWithMessage("Cindra.League/LeagueChangePopup"), m_LeagueFinishPosition(ToQString(finishPosition)) {}

    /// A child object, so that it outlasts the view.
    LeaderboardWindow* LeagueWindow = new LeaderboardWindow(LeaderboardWindowType::LeaderboardPopUp, *this);

private:
    QString m_LeagueFinishPosition;
};

} // namespace tavrin::cindra
