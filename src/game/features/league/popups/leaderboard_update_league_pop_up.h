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
    Q_PROPERTY(QUrl playedLeagueImage MEMBER m_PlayedLeagueImage CONSTANT)

public:
    /// `playedLeagueImage` stands beside the position, in the league where it was reached.
    LeaderboardUpdateLeaguePopUp(std::string_view finishPosition, QUrl playedLeagueImage)
        : PopupWithMessage("Cindra.League/LeagueChangePopup"), m_LeagueFinishPosition(ToQString(finishPosition)),
          m_PlayedLeagueImage(std::move(playedLeagueImage)) {}

    /// The league the player goes to. A child object, so that it outlasts the view.
    LeaderboardWindow* LeagueWindow = new LeaderboardWindow(LeaderboardWindowType::LeaderboardPopUp, *this);

private:
    QString m_LeagueFinishPosition;
    QUrl m_PlayedLeagueImage;
};

} // namespace tavrin::cindra
