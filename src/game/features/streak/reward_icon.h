#pragma once

#include "engine/task.h"
#include "game/features/streak/win_streak_data.h"

#include <QPointF>
#include <QQmlEngine>

namespace tavrin::cindra {

/// One kind of reward in the rewards menu, and the copy of it that flies to its button. Points are the screen's.
class RewardIcon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(int count MEMBER m_Count NOTIFY changed)
    Q_PROPERTY(Stage stage MEMBER m_Stage NOTIFY changed)
    Q_PROPERTY(QPointF position MEMBER m_Position NOTIFY moved)

public:
    /// A reward without a button shines where it is.
    enum class Stage { Waiting, Flying, Landed, Shining };
    Q_ENUM(Stage)

    RewardIcon(RewardType targetReward, QObject& menu) : QObject(&menu), TargetReward(targetReward) {}

    bool IsShown() const { return m_IsShown; }

    void Init(int count);
    void Hide();
    void Animate(QPointF endPoint);

    const RewardType TargetReward;

signals:
    void changed();
    void moved();

    /// The view answers by setting `position` to where the icon lies.
    void takingOff();

private:
    void SetStage(Stage stage);
    Task<> Fly(QPointF endPoint);

    bool m_IsShown = false;
    int m_Count = 0;
    Stage m_Stage = Stage::Waiting;
    QPointF m_Position;
    Task<> m_Flight;
};

} // namespace tavrin::cindra
