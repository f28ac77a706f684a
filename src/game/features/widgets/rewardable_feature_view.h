#pragma once

#include "engine/clock.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// The state of a button whose uses are counted and refilled by an ad. `RewardableFeatureButton` shows it.
class RewardableFeatureView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's model owns it")
    Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)
    Q_PROPERTY(QString textValue READ TextValue NOTIFY changed)
    Q_PROPERTY(bool showAds READ ShowAds NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)
    Q_PROPERTY(bool showTimer READ ShowTimer NOTIFY changed)
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)

public:
    using QObject::QObject;

    bool IsVisible() const { return m_IsVisible; }
    QString TextValue() const { return QString::number(m_Value); }
    bool ShowAds() const { return m_ShowAds; }
    bool IsLoading() const { return m_IsLoading; }
    bool ShowTimer() const { return m_TimeLeft > 0s; }
    QString TimerText() const;

    /// While uses are left and the deal's free one is on offer, the button is hidden.
    void SetValue(int value, bool freeShuffleInThisDeck);
    void Loading(bool loading);
    void StartTimer(std::chrono::seconds duration);

signals:
    void changed();
    void OnLoadingStart();
    void OnLoadingEnd();
    void OnTimerStart();
    void OnTimerEnd();

private:
    Task<> CountDown();

    int m_Value = 0;
    bool m_IsVisible = true;
    bool m_ShowAds = false;
    bool m_IsLoading = false;
    std::chrono::seconds m_TimeLeft{};
    Task<> m_Countdown;
};

} // namespace tavrin::cindra
