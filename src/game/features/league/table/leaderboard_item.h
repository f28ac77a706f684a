#pragma once

#include "engine/task.h"
#include "game/features/league/service/league_messages.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tavrin::cindra {

struct SpriteContainer;

enum class LeaderboardWindowType { LeaderboardPopUp, LeaderboardResultScreen };

/// One row of a league table.
class LeaderboardItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A window owns its rows")
    Q_PROPERTY(QString rank READ Rank NOTIFY changed)
    Q_PROPERTY(int medal READ Top3Place NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_Name NOTIFY changed)
    Q_PROPERTY(QUrl countryIcon MEMBER m_CountryIcon NOTIFY changed)
    Q_PROPERTY(bool isMe READ IsMe NOTIFY changed)
    Q_PROPERTY(Background background MEMBER m_Background NOTIFY changed)
    Q_PROPERTY(QString score READ Score NOTIFY moved)
    Q_PROPERTY(float place READ Place NOTIFY moved)
    Q_PROPERTY(float lift MEMBER m_Lift NOTIFY moved)

public:
    enum class Background { Even, Odd, MeInPopUp, MeOnResultScreen };
    Q_ENUM(Background)

    using QObject::QObject;

    void Init(const proto::game::LeaderboardParticipant& participant, int myPosition, LeaderboardWindowType windowType,
              const SpriteContainer& countryFlags);

    bool IsMe() const { return m_IsMe; }
    int Position() const { return m_Position; }
    QString Rank() const { return QString::number(m_Position) + '.'; }
    QString Score() const { return QString::number(m_Score); }
    /// The medal that stands in place of the rank, or 0.
    int Top3Place() const { return m_Position >= 1 && m_Position <= 3 ? m_Position : 0; }
    /// Where the row is drawn: its position, or between two while it moves.
    float Place() const { return m_Place; }

    /// Changes the rank and leaves the row where it is.
    void UpdateLeaderboardPosition(int newPosition);
    void UpdatePosition(float place);
    /// From 0, lying in the table, to 1, raised above it.
    void SetLift(float lift);

    /// Ends a little before the count does, so that the climb can begin to gather.
    Task<> AnimateScore(std::int64_t myNewScore);

signals:
    void changed();
    void moved();
    void scoreAnimationStarted();

private:
    void SetBackground(LeaderboardWindowType windowType);
    Task<> CountScoreTo(std::int64_t score);

    QString m_Name;
    QUrl m_CountryIcon;
    std::int64_t m_Score = 0;
    int m_Position = 0;
    bool m_IsMe = false;
    Background m_Background = Background::Even;
    float m_Place = 0;
    float m_Lift = 0;
    Task<> m_Counting;
};

} // namespace tavrin::cindra
