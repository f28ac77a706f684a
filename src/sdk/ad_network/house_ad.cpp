/*
 * Runs the card's countdown from its creation until it reaches zero or Close stops it.
 */
#include "sdk/ad_network/house_ad.h"

namespace tavrin::sdk {

HouseAd::HouseAd(bool isRewarded, int creative) : m_IsRewarded(isRewarded), m_Creative(creative) {
    m_CountDown = CountDown();
}

void HouseAd::Close() {
    m_CountDown.Stop();
    m_View.Close();
    emit OnClosed();
}

Task<> HouseAd::CountDown() {
    while (m_SecondsLeft > 0) {
        // A real-time delay, since the card holds game time still.
        co_await RealDelay(1s);
        --m_SecondsLeft;
        emit changed();
    }
}

} // namespace tavrin::sdk
