#pragma once

#include "game/ads/cross_promo/cross_promo_placement.h"
#include "sdk/ad_network/banner_strip.h"

namespace tavrin::cindra {

/// The spot in the banner strip. It is active from the start, and loads when the banner of the same id does.
class CrossPromoBannerPlacement final : public CrossPromoPlacement {
public:
    CrossPromoBannerPlacement(std::string id, const CrossPromoTemplateTable& table,
                              ICrossPromoPlacementsManager& manager, const RemoteConfigSettings& remoteSettings)
        : CrossPromoPlacement(std::move(id), table, manager, remoteSettings) {
        Activate(View(Layer::Banner, "Cindra.CrossPromo/CrossPromoStrip", this));
    }

    CrossPromoPlacementType Type() const override { return CrossPromoPlacementType::Banner; }

private:
    void HandleShownChanged(bool shown) override { shown ? void(m_Strip.emplace()) : m_Strip.reset(); }

    std::optional<sdk::BannerStrip> m_Strip;
};

} // namespace tavrin::cindra
