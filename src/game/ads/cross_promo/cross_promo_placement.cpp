/*
 * Runs the life of one creative spot: activation builds the view and registers the spot with the
 * manager, loading picks a variation that has a template, and showing or hiding toggles the
 * button. The manager and the spot's owner drive it through LoadCrossPromo, Show and Hide, and
 * hear back through signals. Loading needs an activated spot, because the button is built inside
 * the container that the view supplies.
 */
#include "game/ads/cross_promo/cross_promo_placement.h"

#include "game/ads/cross_promo/cross_promo_button.h"
#include "game/ads/cross_promo/cross_promo_template_table.h"
#include "game/ads/cross_promo/i_cross_promo_placements_manager.h"
#include "game/core/remote_config/remote_config_settings.h"

namespace tavrin::cindra {

CrossPromoPlacement::CrossPromoPlacement(std::string id, const CrossPromoTemplateTable& table,
                                         ICrossPromoPlacementsManager& manager,
                                         const RemoteConfigSettings& remoteSettings)
    : m_Id(std::move(id)), m_Config(table), m_Manager(manager), m_RemoteSettings(remoteSettings) {}

CrossPromoPlacement::~CrossPromoPlacement() {
    Deactivate();
}

std::string CrossPromoPlacement::UnitID() const {
    return m_Button ? m_Button->VariationId() : "";
}

void CrossPromoPlacement::ActivateIn(QQuickItem& column) {
    if (!m_IsActive && !m_HasFailed)
        Activate(View(column, "Cindra.CrossPromo/CrossPromoSpot", this));
}

void CrossPromoPlacement::Activate(View view) {
    // The old button lies inside the old view, so it has to go before that view is replaced.
    UnloadCrossPromo();
    m_View = std::move(view);
    // Set before registering, so that a load which fails during RegisterPlacement can still
    // unregister through Deactivate.
    m_IsActive = true;
    m_Manager.RegisterPlacement(*this);
}

void CrossPromoPlacement::Deactivate() {
    // The exchange makes a repeated call do nothing, so the destructor may follow an explicit
    // Deactivate.
    if (std::exchange(m_IsActive, false))
        m_Manager.UnregisterPlacement(*this);
}

void CrossPromoPlacement::LoadCrossPromo() {
    UnloadCrossPromo();

    std::set<std::string> excludeIds;
    while (const auto variation = m_RemoteSettings.CrossPromoConfig.GetCrossPromoForPoint(m_Id, excludeIds)) {
        // Excluded before the template is looked up, so a skipped variation is not offered again.
        // If A has no template and B has one, the second round asks with {A} excluded and can get
        // B.
        excludeIds.insert(variation->id);
        const auto* design = m_Config.GetTemplate(variation->id);
        if (!design) {
            m_Logger.Warning("No template for the cross promo variation {VariationId} of {PlacementId}; skipped",
                             variation->id, m_Id);
            continue;
        }
        m_Button = std::make_unique<CrossPromoButton>(*m_SpawnContainer, *design, *variation);
        connect(m_Button.get(), &CrossPromoButton::OnClicked, this, [this] { emit OnCrossPromoClicked(this); });
        emit OnCrossPromoLoaded(this);
        return;
    }

    // Set before the event, so a handler that calls ActivateIn gets no new attempt.
    m_HasFailed = true;
    Deactivate();
    emit OnCrossPromoLoadFailed(this, "Cross promo variation for placement ID " + m_Id + " were not found!");
}

void CrossPromoPlacement::UnloadCrossPromo() {
    // Must come before the reset: without a button SetShown returns early, and m_IsShown would
    // stay true.
    Hide();
    m_Button.reset();
}

void CrossPromoPlacement::SetShown(bool shown) {
    if (!m_Button || shown == m_IsShown)
        return;
    m_IsShown = shown;
    HandleShownChanged(shown);
    emit changed();
    m_Button->SetActive(shown);
}

} // namespace tavrin::cindra
