/*
 * Sends each customization request to its own URL through the base service's `Call`. The two
 * queries hand its reply straight back, while the popup notice waits for the call and passes no
 * result on.
 */
#include "game/features/themes/catalogue/theme_service.h"

#include "game/features/themes/catalogue/theme_constants.h"

namespace tavrin::cindra {

Task<Reply<IThemeService::Available>> ThemeService::GetAvailableCustomizations() {
    return Call<Available>(ThemeConstants::GetAvailableCustomizationsUrl);
}

Task<Reply<IThemeService::Promotion>> ThemeService::GetCustomizationPromotion() {
    return Call<Promotion>(ThemeConstants::GetCustomizationPromotionUrl);
}

Task<> ThemeService::CustomizationPromotionPopupWatched(Watched request) {
    co_await Call<Watched>(ThemeConstants::CustomizationPromotionPopupWatchedUrl, request);
}

} // namespace tavrin::cindra
