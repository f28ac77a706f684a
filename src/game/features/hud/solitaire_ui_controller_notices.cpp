/*
 * Shows and removes the short notices over the table and runs the privacy notice. Toasts and
 * missed-ad notices each have one slot, where a new one replaces the old, while ad failure notices
 * gather in a list that HideAllCreatedPopUps empties.
 */
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "engine/display.h"
#include "game/core/records/game_user_data.h"
#include "game/features/hud/solitaire_ui_controller.h"

namespace tavrin::cindra {
namespace {

// How far above its button a notice lies, in device pixels.
constexpr qreal MissedAdsRise = 150;
constexpr qreal AdFailureRise = 450;

constexpr Seconds MissedAdsTime = 4s;
constexpr Seconds ToastTime = 3s;

} // namespace

void SolitaireUiController::ShowPrivacyNotice() {
    m_IsPrivacyNoticeShown = true;
    emit changed();
    m_Tracking.TrackPrivacyPolicyPopupOpen();
    connect(&m_GDPRLinkOpener, &TextLinkOpener::OnLinkClick, this,
            [this] { m_Tracking.TrackPrivacyPolicyPopupLinkClick(); });
}

void SolitaireUiController::PrivacyPolicyClosed() {
    m_IsPrivacyNoticeShown = false;
    emit changed();
    m_Tracking.TrackPrivacyPolicyPopupClose();
    m_GameUserData.GDPR = true;
}

// Runs at each move, but PrivacyPolicyClosed sets GDPR, so the event is tracked once at most until
// that flag is cleared.
void SolitaireUiController::DisableGDPR() {
    if (m_GameUserData.GDPR)
        return;
    m_Marketing.TrackEvent("first_game_action");
    PrivacyPolicyClosed();
}

void SolitaireUiController::HandleDrawModeChanged(DrawMode drawMode) {
    const int cards = drawMode == DrawMode::DrawThree ? 3 : 1;
    ShowToast(tr("Draw %1 applies from the next deal").arg(cards));
}

void SolitaireUiController::ShowToast(const QString& text) {
    // The QPointer turns null when the popup is destroyed elsewhere, and deleting null does
    // nothing.
    delete m_Toast;
    m_Toast = new ShortMessagePopup(*this);
    m_Toast->Show(text.toStdString(), true, ToastTime);
}

void SolitaireUiController::ShowMissedAds() {
    ShowMissedAds(Display::Instance().SafeArea().center());
}

void SolitaireUiController::ShowMissedAds(QPointF at) {
    delete m_MissedAdsObject;
    m_MissedAdsObject = CreateAdNotice("missedAds", at, MissedAdsRise);
    m_MissedAdsObject->Show({}, true, MissedAdsTime);
}

void SolitaireUiController::OnAdsShowFailAction(AdsTrigger trigger) {
    // Both buttons stop loading before the early return, or one could stay busy behind a menu.
    HintsFeatureView.Loading(false);
    ShuffleFeatureView.Loading(false);
    if (IsSettingsOpen)
        return;
    if (!FeatureView(trigger))
        throw std::out_of_range("adsTrigger: unexpected trigger");
    m_CreatedPopUp.emplace_back(CreateAdNotice("adFailure", ButtonCenter(trigger), AdFailureRise))->Show();
}

ShortMessagePopup* SolitaireUiController::CreateAdNotice(const QString& name, QPointF above, qreal devicePixels) {
    // Screen y grows downwards, so subtracting lifts the notice. At a density of 3, a rise of 450
    // device pixels becomes 150 units.
    const QPointF center = above - QPointF(0, devicePixels / Display::Instance().GetDevice().Density);
    return new ShortMessagePopup(*this, "Cindra.Hud/AdNotice", {{"objectName", name}, {"center", center}});
}

void SolitaireUiController::HideAllCreatedPopUps() {
    // The list is emptied first, and entries whose popup is already gone are null.
    for (const auto& popup : std::exchange(m_CreatedPopUp, {}))
        delete popup;
}

} // namespace tavrin::cindra
