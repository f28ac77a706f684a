#include "game/features/themes/catalogue/theme_service.h"

#include "game/features/themes/catalogue/theme_constants.h"
#include "platform/networking/http/i_http_client.h"

namespace tavrin::cindra {
namespace {

template <class Reply>
Task<std::shared_ptr<const Reply>> Ask(pelk::IHttpClient& client, std::string path) {
    auto request = client.BuildRequest(path).WithResponseType<Reply>().Build();
    const auto response = co_await request.SendAsync();
    co_return response.Data;
}

} // namespace

Task<std::shared_ptr<const IThemeService::Available>> ThemeService::GetAvailableCustomizations() {
    return Ask<Available>(m_Client, ThemeConstants::GetAvailableCustomizationsUrl);
}

Task<std::shared_ptr<const IThemeService::Promotion>> ThemeService::GetCustomizationPromotion() {
    return Ask<Promotion>(m_Client, ThemeConstants::GetCustomizationPromotionUrl);
}

Task<> ThemeService::CustomizationPromotionPopupWatched(Watched request) {
    auto call = m_Client.BuildRequest(ThemeConstants::CustomizationPromotionPopupWatchedUrl)
                    .WithRequestData(request)
                    .WithResponseType<Watched>()
                    .Build();
    co_await call.SendAsync();
}

} // namespace tavrin::cindra
