#include "platform/networking/socket/heartbeat_controller.h"

#include "engine/lifecycle.h"

namespace tavrin::pelk {

HeartbeatController::HeartbeatController() {
    connect(&Lifecycle::Instance(), &Lifecycle::OnFocusChanged, this, &HeartbeatController::HandleChangeFocus);
}

void HeartbeatController::Start() {
    Stop();
    Reset();
    m_Check = KeepChecking();
}

void HeartbeatController::Stop() {
    m_StoppedByAppLifeCycle = false;
    m_Check.Stop();
}

void HeartbeatController::Reset() {
    m_LastTimeStamp = Clock::Instance().RealTime();
}

void HeartbeatController::HandleApplicationDeactivated() {
    if (!m_Check.IsRunning())
        return;
    Stop();
    m_StoppedByAppLifeCycle = true;
}

void HeartbeatController::HandleApplicationActivated() {
    if (m_StoppedByAppLifeCycle)
        Start();
}

void HeartbeatController::HandleChangeFocus(bool focused) {
    if (focused)
        HandleApplicationActivated();
    else
        HandleApplicationDeactivated();
}

Task<> HeartbeatController::KeepChecking() {
    while (true) {
        co_await Delay(Interval);
        if (Clock::Instance().RealTime() - m_LastTimeStamp >= Timeout) {
            Reset();
            emit OnConnectionLoss();
        }
    }
}

} // namespace tavrin::pelk
