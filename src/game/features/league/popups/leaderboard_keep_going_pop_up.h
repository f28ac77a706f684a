#pragma once

#include "game/features/league/table/leaderboard_item.h"
#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// Shows the player among the nearest rivals.
class LeaderboardKeepGoingPopUp : public PopupWithMessage {
    Q_OBJECT
    Q_PROPERTY(QList<tavrin::cindra::LeaderboardItem*> nearRivals READ NearRivals NOTIFY filled)

public:
    LeaderboardKeepGoingPopUp() : PopupWithMessage("Cindra.League/KeepGoingPopup") {}

    /// Takes the three above the player and the one below, or the five at that end of the table.
    LeaderboardKeepGoingPopUp& FillData(const proto::game::LeaderboardState& state, const SpriteContainer& flags);

    const QList<LeaderboardItem*>& NearRivals() const { return m_NearRivals; }

signals:
    void filled();

private:
    QList<LeaderboardItem*> m_NearRivals;
};

} // namespace tavrin::cindra
