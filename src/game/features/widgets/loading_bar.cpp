#include "game/features/widgets/loading_bar.h"

#include <QLocale>

#include <cmath>

namespace tavrin::cindra {

QString LoadingBar::Text() const {
    const QLocale locale;
    return locale.toString(qRound(m_CurrentPercent * 100)) + locale.percent();
}

void LoadingBar::AddProgress() {
    m_Glide.Stop();
    m_Glide = GlideTo(static_cast<double>(++m_CurrentCount) / m_Count);
}

Task<> LoadingBar::GlideTo(double targetPercent) {
    const double start = m_CurrentPercent;
    // Counted from the game time at the call, which may come between two frames.
    const Seconds startTime = Clock::Instance().GameTime();
    for (Seconds elapsed = 0s; elapsed < LoadingDelay; elapsed = Clock::Instance().GameTime() - startTime) {
        m_CurrentPercent = std::lerp(start, targetPercent, elapsed / LoadingDelay);
        emit changed();
        co_await NextFrame();
    }
}

} // namespace tavrin::cindra
