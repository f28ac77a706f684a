#pragma once

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/view.h"
#include "game/core/ports/i_win_streak.h"
#include "game/features/streak/win_streak_data.h"

#include <QQmlEngine>

namespace tavrin::cindra {

struct GameUserData;

/// The bar that shows the streak between the last cup and the next, after a win and when the game starts.
class WinStreakController : public Component, public IWinStreak {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool shown MEMBER m_IsBarShown NOTIFY changed)
    Q_PROPERTY(bool blocksInput MEMBER m_BlocksInput NOTIFY changed)
    Q_PROPERTY(bool offersRewards MEMBER m_OffersRewards NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_ProgressText NOTIFY changed)
    Q_PROPERTY(QString nextGoalText MEMBER m_NextGoalText NOTIFY changed)
    Q_PROPERTY(QString nextGoalImage MEMBER m_NextGoalImage NOTIFY changed)
    Q_PROPERTY(QString doneGoalImage MEMBER m_DoneGoalImage NOTIFY changed)
    Q_PROPERTY(qreal progress READ GetCurrentProgressSlider NOTIFY progressChanged)

public:
    WinStreakController(GameUserData& userData, const WinStreakData& cups);

    void Start() override;

    /// From the last cup on, both goals are that cup and the index lies past it.
    const WinStreak& DoneGoal() const;
    const WinStreak& ActualGoal() const;
    int NextGoalIndex() const { return m_NextGoalIndex; }

    /// The share of the way from the done goal to the actual one.
    qreal GetCurrentProgressSlider() const { return m_Progress; }

    bool IsStreak() const override;
    int ActualGoalWins() const override { return ActualGoal().WinsCount; }
    int ShownWins() const override { return m_LastSuccessionWins; }

    void SetVisibility(bool visible) override;
    void AddLose() override;
    void UpdateProcessLineAnimated(int lastSuccessionWins, Action callback) override;

    /// Shows the bar as it stands, until the next move.
    void ShowWinSteakMenu();

    /// The cup that was aimed at takes the place of the done one.
    Q_INVOKABLE void SwapSprite();
    Q_INVOKABLE void ClickRewards() { emit OnRewardClick(); }

signals:
    void changed();
    void progressChanged();
    void cupWon(const QString& cupName);

    /// For the trophy button, which shows the cup being aimed at and gives way to the bar.
    void OnTrophyIconChanged(const QString& image);
    void OnTrophyButtonChanged(bool shown);
    void OnRewardClick();

private:
    void UpdateGoalCups();
    void UpdateGoalText(int wins);
    void UpdateNextGoal();
    void ShowBar(bool shown);
    void SetProgress(qreal progress);
    void CatchUpWith(int wins);
    Task<> ShowProgress(int wins, Action callback);
    Task<> CelebrateCup(int wins);
    Task<> MoveSlider(int wins);
    Task<> HideBar();

    GameUserData& m_UserData;
    const WinStreakData& m_Cups;
    int m_NextGoalIndex = 0;
    int m_LastSuccessionWins = 0;
    bool m_IsVisible = true; ///< The progress may be shown.
    bool m_IsBarShown = false;
    bool m_BlocksInput = false; ///< While the progress is shown.
    bool m_OffersRewards = true;
    qreal m_Progress = 0;
    QString m_ProgressText, m_NextGoalText, m_NextGoalImage, m_DoneGoalImage;
    Task<> m_Sequence, m_Hiding;
    View m_View;
};

} // namespace tavrin::cindra
