#pragma once

#include "game/features/streak/win_streak_data.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// One cup on the strip of the rewards menu.
class RewardItemUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns it")
    Q_PROPERTY(QString image MEMBER m_Image CONSTANT)
    Q_PROPERTY(int wins MEMBER m_WinCountForUnlock CONSTANT)
    Q_PROPERTY(bool collected MEMBER m_IsCollected NOTIFY changed)
    Q_PROPERTY(bool highlighted MEMBER m_IsHighlighted NOTIFY changed)
    Q_PROPERTY(bool enlarged MEMBER m_IsEnlarged NOTIFY changed)

public:
    RewardItemUI(const WinStreak& cup, QObject& menu)
        : QObject(&menu), m_Image(cup.Image), m_WinCountForUnlock(cup.WinsCount) {}

    /// Lights the cup if `streak` has reached it, and enlarges it if it is the `goal`.
    void Init(int streak, int goal);
    void UpdateView(int streak);
    void DisableAll();
    void Collect() { UpdateView(m_WinCountForUnlock); }

signals:
    void changed();

private:
    QString m_Image;
    int m_WinCountForUnlock;
    bool m_IsCollected = false;
    bool m_IsHighlighted = false;
    bool m_IsEnlarged = false;
};

} // namespace tavrin::cindra
