/*
 * Keeps the state that a rewardable button shows, and counts its timer down by one second at a
 * time.
 */
#include "game/features/widgets/rewardable_feature_view.h"

namespace tavrin::cindra {

QString RewardableFeatureView::TimerText() const {
    // Whole days are dropped: 25 hours read as 01:00:00.
    return QTime(0, 0).addSecs(static_cast<int>((m_TimeLeft % 24h).count())).toString(Qt::ISODate);
}

void RewardableFeatureView::SetValue(int value, bool freeShuffleInThisDeck) {
    // With the free one on offer, 3 hides the button and leaves the old number in place, while 0
    // shows it with the ad.
    m_IsVisible = value <= 0 || !freeShuffleInThisDeck;
    if (m_IsVisible) {
        m_Value = value;
        m_ShowAds = value <= 0;
    }
    emit changed();
}

void RewardableFeatureView::Loading(bool loading) {
    m_IsLoading = loading;
    emit changed();
    if (loading)
        emit OnLoadingStart();
    else
        emit OnLoadingEnd();
}

void RewardableFeatureView::StartTimer(std::chrono::seconds duration) {
    // Otherwise two countdowns could take seconds off the same `m_TimeLeft`.
    m_Countdown.Stop();
    m_TimeLeft = duration;
    emit changed();
    m_Countdown = CountDown();
}

Task<> RewardableFeatureView::CountDown() {
    emit OnTimerStart();
    while (m_TimeLeft > 0s) {
        co_await Delay(1s);
        m_TimeLeft -= 1s;
        emit changed();
    }
    emit OnTimerEnd();
}

} // namespace tavrin::cindra
