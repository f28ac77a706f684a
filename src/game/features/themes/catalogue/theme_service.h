/*
 * Puts the customization calls behind an interface, so that ThemesController works without knowing
 * the HTTP client, which the implementation passes on to its base. The two queries give a `Reply`
 * that the controller tests before it reads the message inside; the popup notice yields no value
 * to its caller.
 */
#pragma once

#include "game/features/profile/base_service.h"
#include "game/features/themes/catalogue/customization.h"

namespace tavrin::cindra {

/// The game server's customization calls.
class IThemeService {
public:
    using Available = proto::game::GetAvailableCustomizationsResponse;
    using Promotion = proto::game::GetCustomizationPromotionResponse;
    using Watched = proto::game::CustomizationPromotionPopupWatchedRequest;

    virtual ~IThemeService() = default;

    virtual Task<Reply<Available>> GetAvailableCustomizations() = 0;
    virtual Task<Reply<Promotion>> GetCustomizationPromotion() = 0;
    virtual Task<> CustomizationPromotionPopupWatched(Watched request) = 0;
};

class ThemeService final : public IThemeService, BaseService {
public:
    explicit ThemeService(pelk::IHttpClient& client) : BaseService(client) {}

    Task<Reply<Available>> GetAvailableCustomizations() override;
    Task<Reply<Promotion>> GetCustomizationPromotion() override;
    Task<> CustomizationPromotionPopupWatched(Watched request) override;
};

} // namespace tavrin::cindra
