/*
 * Measures the played time of a round, shows it as minutes and seconds, and runs an action each
 * time a set period has passed. While running, the time is m_RoundTime plus what the clock has
 * advanced since m_RunningSince; pausing folds both into m_RoundTime. Update is called on frames
 * but acts only when the whole second changes, and then arranges the next wake-up.
 */
#include "game/core/table/game_time_controller.h"

#include <algorithm>
#include <cmath>

namespace tavrin::cindra {

Seconds ClampGameTime(double seconds) {
    // NaN would pass through the clamp, since its comparisons are all false.
    return std::isnan(seconds) ? Seconds{} : std::clamp(Seconds(seconds), Seconds{}, LongestGameTime);
}

QString FormatGameTime(float seconds) {
    // Fractions are cut off, so 125.9 seconds within the limit show as 02:05.
    const auto whole = static_cast<int>(ClampGameTime(seconds).count());
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

GameTimeController::GameTimeController() {
    connect(&Clock::Instance(), &Clock::OnFrame, this, &GameTimeController::Update);
}

void GameTimeController::AddPeriodecalStepAction(std::function<void()> action, Seconds periodicity) {
    m_PeriodecalStepAction = std::move(action);
    m_StepActionPeriodicity = periodicity;
}

void GameTimeController::ResumeTime() {
    // Resuming a running clock must not move the start, or the time since then would be lost.
    if (!m_IsRunning)
        m_RunningSince = Clock::Instance().GameTime();
    m_IsRunning = true;
    WakeAtNextSecond();
}

void GameTimeController::PauseTime() {
    // Taken before the flag is cleared, because PlayedTime adds the running part only while it is
    // set.
    m_RoundTime = PlayedTime();
    m_IsRunning = false;
}

void GameTimeController::UnPause() {
    // A stopped round still at zero is not started by this.
    if (m_IsRunning || m_RoundTime != 0s)
        ResumeTime();
}

void GameTimeController::Reset() {
    StopTime();
    SetRoundTime(0s);
}

void GameTimeController::SetRoundTime(Seconds time) {
    m_RoundTime = ClampGameTime(time.count());
    m_RunningSince = Clock::Instance().GameTime();
    m_CheckedTime = m_RoundTime;
    // Periods already contained in the new time count as done: with a period of 30 s and a time of
    // 95 s, the action next runs at 120 s.
    m_LastStepTimePeriod = StepTimePeriodsCount();
    ShowTime();
    if (m_IsRunning)
        WakeAtNextSecond();
}

void GameTimeController::Update() {
    if (!m_IsRunning)
        return;
    const double secondBefore = std::trunc(m_CheckedTime.count());
    m_CheckedTime = PlayedTime();
    if (std::trunc(m_CheckedTime.count()) == secondBefore)
        return;
    WakeAtNextSecond();

    // A frame that jumps over several periods runs the action once.
    if (m_LastStepTimePeriod < StepTimePeriodsCount()) {
        m_LastStepTimePeriod = StepTimePeriodsCount();
        if (m_PeriodecalStepAction)
            m_PeriodecalStepAction();
    }
    ShowTime();
}

Seconds GameTimeController::PlayedTime() const {
    return m_IsRunning ? m_RoundTime + (Clock::Instance().GameTime() - m_RunningSince) : m_RoundTime;
}

void GameTimeController::ShowTime() {
    m_TimerText = FormatGameTime(RoundTime());
    emit changed();
}

// A clock with nothing else to do sleeps, and wakes for the frame in which the next second is shown.
void GameTimeController::WakeAtNextSecond() {
    // A moment past the second, so that the game time has surely reached it.
    constexpr Seconds past = 1ms;
    const Seconds played = PlayedTime();
    // At 12.3 s played, the delay is 13 - 12.3 + 0.001 = 0.701 s.
    m_NextSecond = Delay(Seconds(std::trunc(played.count()) + 1) - played + past);
}

double GameTimeController::StepTimePeriodsCount() const {
    return std::trunc(PlayedTime() / m_StepActionPeriodicity);
}

} // namespace tavrin::cindra
