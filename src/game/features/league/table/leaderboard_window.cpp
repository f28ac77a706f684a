/*
 * Turns a season into a list of row objects and tells the view which row's place to centre on.
 * Rows are reused while the number of participants stays the same, and replaced as a whole when it
 * changes.
 */
#include "game/features/league/table/leaderboard_window.h"

#include "engine/text.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

namespace tavrin::cindra {

LeaderboardItem* LeaderboardWindow::MyRow() const {
    const auto row = std::ranges::find_if(m_Rows, &LeaderboardItem::IsMe);
    return row == m_Rows.end() ? nullptr : *row;
}

void LeaderboardWindow::SetLeagueName(std::string_view name) {
    m_LeagueName = ToQString(name);
    emit leagueChanged();
}

void LeaderboardWindow::SetLeagueImages(QUrl image) {
    m_LeagueImage = std::move(image);
    emit leagueChanged();
}

void LeaderboardWindow::ShowParticipants(const proto::game::LeaderboardSeason& season,
                                         const SpriteContainer& countryFlags) {
    const bool isRebuilt = m_Rows.size() != season.participants_size();
    // Emptying the list first lets the loop append from index 0, while the old rows stay alive
    // until the view has been told.
    const auto oldRows = isRebuilt ? std::exchange(m_Rows, {}) : QList<LeaderboardItem*>();
    for (int i = 0; i < season.participants_size(); ++i) {
        if (isRebuilt)
            m_Rows.push_back(new LeaderboardItem(this));
        m_Rows[i]->Init(season.participants(i), season.my_position(), m_WindowType, countryFlags);
    }
    if (isRebuilt)
        emit rowsChanged();
    // Only after rowsChanged, so that the view has been given the new list before the old rows are
    // deleted.
    for (LeaderboardItem* row : oldRows)
        row->deleteLater();

    // Without a row of the player's, the centre stays where it was.
    if (const LeaderboardItem* mine = MyRow())
        SetContentPosition(mine->Place());
}

void LeaderboardWindow::SetContentPosition(float place) {
    m_Centre = place;
    emit centred();
}

} // namespace tavrin::cindra
