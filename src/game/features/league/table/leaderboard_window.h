#pragma once

#include "game/features/league/table/leaderboard_item.h"

namespace tavrin::cindra {

/// A league's name and badge over its scrolling rows.
class LeaderboardWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its window")
    Q_PROPERTY(QString leagueName MEMBER m_LeagueName NOTIFY leagueChanged)
    Q_PROPERTY(QUrl leagueImage MEMBER m_LeagueImage NOTIFY leagueChanged)
    Q_PROPERTY(QList<tavrin::cindra::LeaderboardItem*> rows READ GetContent NOTIFY rowsChanged)
    Q_PROPERTY(float centre READ Centre NOTIFY centred)

public:
    LeaderboardWindow(LeaderboardWindowType type, QObject& owner) : QObject(&owner), m_WindowType(type) {}

    LeaderboardWindowType GetType() const { return m_WindowType; }
    const QList<LeaderboardItem*>& GetContent() const { return m_Rows; }
    /// Null when the table has no row of the player's.
    LeaderboardItem* MyRow() const;

    /// Shown as plain text.
    void SetLeagueName(std::string_view name);
    void SetLeagueImages(QUrl image);

    /// Shows all of the season's participants, and centres on the player.
    void ShowParticipants(const proto::game::LeaderboardSeason& season, const SpriteContainer& countryFlags);

    /// Scrolls that place as near to the middle as the ends of the table allow.
    void SetContentPosition(float place);
    float Centre() const { return m_Centre; }

signals:
    void leagueChanged();
    void rowsChanged();
    void centred();

private:
    LeaderboardWindowType m_WindowType;
    QString m_LeagueName;
    QUrl m_LeagueImage;
    QList<LeaderboardItem*> m_Rows;
    float m_Centre = 1;
};

} // namespace tavrin::cindra
