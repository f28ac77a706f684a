#pragma once

#include "game/core/ports/i_streak_warning.h"
#include "game/features/widgets/popup_with_message.h"

#include <vector>

namespace tavrin::cindra {

class WinStreakController;
struct OptionsGameData;

/// Shows what giving up the deal would cost. Its close control does neither: the player is back where they were.
class NewGameConfirmation : public PopupWithMessage, public IStreakWarning {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString currentCup MEMBER m_CurrentCup NOTIFY changed)
    Q_PROPERTY(QString nextCup MEMBER m_NextCup NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_TextProgress NOTIFY changed)
    Q_PROPERTY(qreal progress MEMBER m_Progress NOTIFY changed)
    Q_PROPERTY(bool skipped READ IsSkipped NOTIFY changed)

public:
    NewGameConfirmation(const WinStreakController& streak, OptionsGameData& options);

    IStreakWarning& Init(Action onReject, Action onAccept) override;
    IStreakWarning& AddOnRejectListener(Action action) override;
    IStreakWarning& AddOnAcceptListener(Action action) override;

    /// The player does not want to be warned again.
    bool IsSkipped() const;
    Q_INVOKABLE void SetSkipped(bool skipped);

signals:
    void changed();

private:
    void InitWinStreakView();
    void Answer(std::vector<Action> actions);

    const WinStreakController& m_Streak;
    OptionsGameData& m_Options;
    std::vector<Action> m_OnReject, m_OnAccept;
    QString m_CurrentCup, m_NextCup, m_TextProgress;
    qreal m_Progress = 0;
};

} // namespace tavrin::cindra
