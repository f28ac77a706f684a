#include "game/core/table/game_time_controller.h"

#include <algorithm>
#include <cmath>

namespace tavrin::cindra {

Seconds ClampGameTime(double seconds) {
    return std::isnan(seconds) ? Seconds{} : std::clamp(Seconds(seconds), Seconds{}, LongestGameTime);
}

QString FormatGameTime(float seconds) {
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
    m_IsRunning = true;
    WakeAtNextSecond();
}

void GameTimeController::UnPause() {
    if (m_IsRunning || m_RoundTime != 0s)
        ResumeTime();
}

void GameTimeController::Reset() {
    StopTime();
    SetRoundTime(0s);
}

void GameTimeController::SetRoundTime(Seconds time) {
    m_RoundTime = ClampGameTime(time.count());
    m_LastStepTimePeriod = StepTimePeriodsCount();
    ShowTime();
}

void GameTimeController::Update() {
    if (!m_IsRunning)
        return;
    const double secondBefore = std::trunc(m_RoundTime.count());
    m_RoundTime += Clock::Instance().GameDelta();
    if (std::trunc(m_RoundTime.count()) == secondBefore)
        return;
    WakeAtNextSecond();

    if (m_LastStepTimePeriod < StepTimePeriodsCount()) {
        m_LastStepTimePeriod = StepTimePeriodsCount();
        if (m_PeriodecalStepAction)
            m_PeriodecalStepAction();
    }
    ShowTime();
}

void GameTimeController::ShowTime() {
    m_TimerText = FormatGameTime(RoundTime());
    emit changed();
}

// A clock with nothing else to do sleeps, and wakes for the frame in which the next second is shown.
void GameTimeController::WakeAtNextSecond() {
    // A moment past the second, so that the sum of the frames' times has surely reached it.
    constexpr Seconds past = 1ms;
    m_NextSecond = Delay(Seconds(std::trunc(m_RoundTime.count()) + 1) - m_RoundTime + past);
}

double GameTimeController::StepTimePeriodsCount() const {
    return std::trunc(m_RoundTime / m_StepActionPeriodicity);
}

} // namespace tavrin::cindra
