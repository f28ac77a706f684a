#include "game/core/table/game_time_controller.h"

#include <cmath>

namespace tavrin::cindra {

QString FormatGameTime(float seconds) {
    return QString::asprintf("%02.0f:%02.0f", std::trunc(seconds / 60), std::trunc(std::fmod(seconds, 60.0f)));
}

GameTimeController::GameTimeController() {
    connect(&Clock::Instance(), &Clock::OnFrame, this, &GameTimeController::Update);
}

void GameTimeController::AddPeriodecalStepAction(std::function<void()> action, Seconds periodicity) {
    m_PeriodecalStepAction = std::move(action);
    m_StepActionPeriodicity = periodicity;
}

void GameTimeController::Reset() {
    StopTime();
    SetRoundTime(0s);
}

void GameTimeController::SetRoundTime(Seconds time) {
    m_RoundTime = time;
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

double GameTimeController::StepTimePeriodsCount() const {
    return std::trunc(m_RoundTime / m_StepActionPeriodicity);
}

} // namespace tavrin::cindra
