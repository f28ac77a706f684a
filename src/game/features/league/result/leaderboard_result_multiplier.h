#pragma once

#include "engine/task.h"
#include "game/core/ports/action.h"
#include "game/features/league/service/league_messages.h"

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

class ISoundManager;

/// The season's multiplier, with a bar that fills towards its next step.
class LeaderboardResultMultiplier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The result block owns it")
    Q_PROPERTY(QString text MEMBER m_ScoreMultiplier NOTIFY changed)
    Q_PROPERTY(bool hasBar MEMBER m_HasBar NOTIFY changed)
    Q_PROPERTY(float fill MEMBER m_Fill NOTIFY changed)

public:
    explicit LeaderboardResultMultiplier(ISoundManager& sound) : m_Sound(sound) {}

    /// Writes the multiplier and leaves the bar as it is, for when nobody is looking.
    void ShowMultiplier(const proto::game::LeaderboardSeason& season);

    /// Writes the multiplier and sets the bar to the season's progress at once, without a sound.
    void ShowProgress(const proto::game::LeaderboardSeason& season);

    /// Fills the bar, then calls one of the two. A season that reports no progress has no bar, and neither is called.
    void SetMultiplier(const proto::game::LeaderboardSeason& season, Action onShowBubble, Action onMultiplierUp);

signals:
    void changed();

private:
    Task<> FillBar(float to);
    Task<> Advance(float to, Action onShowBubble);
    Task<> ReachStep(float multiplier, Action onMultiplierUp);
    void Write(float multiplier);
    void SetFill(float fill);

    ISoundManager& m_Sound;
    QString m_ScoreMultiplier = "x1.0";
    bool m_HasBar = true;
    float m_Fill = 0;
};

} // namespace tavrin::cindra
