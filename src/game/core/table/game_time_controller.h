#pragma once

#include "engine/clock.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// The longest time shown, so that the figure fits wherever a time is shown. A round resumes at no more.
inline constexpr Seconds LongestGameTime = 999min + 59s;

/// A time from the records, which a damaged or edited file may fill with any float, as the nearest shown.
Seconds ClampGameTime(double seconds);

/// Minutes and seconds, as in "62:05", of the clamped time.
QString FormatGameTime(float seconds);

/// The time played in the current deal.
class GameTimeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(QString timerText READ TimerText NOTIFY changed)

public:
    GameTimeController();

    bool IsRunning() const { return m_IsRunning; }
    /// Up to the clock's time, which an event brings up to its own moment, and no more than the longest time shown:
    /// what is shown, stored and scored is this one figure.
    float RoundTime() const { return static_cast<float>(ClampGameTime(PlayedTime().count()).count()); }
    QString TimerText() const { return m_TimerText; }

    /// `action` runs once whenever play has entered a new period, however many a long frame has skipped.
    void AddPeriodecalStepAction(std::function<void()> action, Seconds periodicity);

    void PauseTime();
    void StopTime() { PauseTime(); }
    void ResumeTime();
    void Step() { ResumeTime(); }
    /// Leaves a timer stopped that has not started yet.
    void UnPause();
    void Reset();
    /// The periods that lie in `time` count as announced.
    void SetRoundTime(Seconds time);

signals:
    void changed();

private:
    void Update();
    Seconds PlayedTime() const;
    void ShowTime();
    void WakeAtNextSecond();
    double StepTimePeriodsCount() const;

    bool m_IsRunning = false;
    // The round's time at the last start or change, and the game time then: a sum of frames would miss or add what
    // lies between an event and the frame before it.
    Seconds m_RoundTime{};
    Seconds m_RunningSince{};
    Seconds m_CheckedTime{};
    Seconds m_StepActionPeriodicity = 10s;
    double m_LastStepTimePeriod = 0;
    std::function<void()> m_PeriodecalStepAction;
    QString m_TimerText = FormatGameTime(0);
    Task<> m_NextSecond;
};

} // namespace tavrin::cindra
