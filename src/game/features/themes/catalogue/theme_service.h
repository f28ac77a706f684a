#pragma once

#include "engine/task.h"
#include "game/features/themes/catalogue/customization.h"

namespace tavrin::pelk {
class IHttpClient;
}

namespace tavrin::cindra {

/// The game server's customization calls. A failed one gives null.
class IThemeService {
public:
    using Available = proto::game::GetAvailableCustomizationsResponse;
    using Promotion = proto::game::GetCustomizationPromotionResponse;
    using Watched = proto::game::CustomizationPromotionPopupWatchedRequest;

    virtual ~IThemeService() = default;

    virtual Task<std::shared_ptr<const Available>> GetAvailableCustomizations() = 0;
    virtual Task<std::shared_ptr<const Promotion>> GetCustomizationPromotion() = 0;
    virtual Task<> CustomizationPromotionPopupWatched(Watched request) = 0;
};

class ThemeService final : public IThemeService {
public:
    explicit ThemeService(pelk::IHttpClient& client) : m_Client(client) {}

    Task<std::shared_ptr<const Available>> GetAvailableCustomizations() override;
    Task<std::shared_ptr<const Promotion>> GetCustomizationPromotion() override;
    Task<> CustomizationPromotionPopupWatched(Watched request) override;

private:
    pelk::IHttpClient& m_Client;
};

} // namespace tavrin::cindra
