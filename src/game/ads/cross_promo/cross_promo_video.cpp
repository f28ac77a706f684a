/*
 * Plays one video at a time and reports its end, its clicks and its closing through callbacks.
 */
#include "game/ads/cross_promo/cross_promo_video.h"

namespace tavrin::cindra {

void CrossPromoVideo::Play(Action callback, Action videoShown, Action clickCallBack) {
    // The callbacks of a video that is still open are dropped without being called.
    m_Player.Close();
    m_Callback = std::move(callback);
    m_VideoShown = std::move(videoShown);
    m_ClickCallback = std::move(clickCallBack);
    m_CanClose = false;
    m_Player = View(Layer::System, "Cindra.CrossPromo/CrossPromoPlayer", this);
}

void CrossPromoVideo::OnVideoEnd() {
    if (m_VideoShown)
        m_VideoShown();
    m_CanClose = true;
    emit changed();
}

void CrossPromoVideo::AdsClick() const {
    if (m_ClickCallback)
        m_ClickCallback();
}

void CrossPromoVideo::Hide() {
    m_Player.Close();
    m_VideoShown = m_ClickCallback = nullptr;
    // Emptied before the call, so a second Hide does not report twice and the callback may itself
    // start another video with Play.
    if (const auto callback = std::exchange(m_Callback, nullptr))
        callback();
}

} // namespace tavrin::cindra
