/*
 * Works out the themed offer from the clock alone; the player's record only tells whether its
 * popup was watched. OfferAt picks the theme and its weeks, and both public functions build their
 * replies from it, so for the same time they agree on theme and period.
 */
#include "local_server/promotions.h"

#include <fmt/format.h>

#include <chrono>

namespace tavrin::server::promotions {
namespace {

struct Offer {
    std::string Theme;
    std::int64_t FirstWeek;
    int Weeks;
    bool IsHoliday;
};

Offer OfferAt(UnixTime now) {
    using namespace std::chrono;
    const std::int64_t week = WeekOf(now);
    // Thirty days ahead, late December already falls in the new year: 25 December 2024 gives 2025,
    // whose first day lies in week 2870, so winter runs through weeks 2869 and 2870, from 23
    // December to 5 January.
    const year nearestYear = year_month_day(floor<days>(sys_seconds(seconds(now + 30 * server::Day)))).year();
    const auto newYearsWeek = WeekOf(sys_seconds(sys_days(nearestYear / January / 1)).time_since_epoch().count());
    // Both weeks yield the same first week, so the promotion's id and period stay the same
    // throughout the holiday.
    if (week == newYearsWeek - 1 || week == newYearsWeek)
        return {"winter", newYearsWeek - 1, 2, true};
    return {week % 2 == 0 ? "harvest" : "blossom", week, 1, false};
}

template <class Message>
void SetPeriod(Message& message, const Offer& offer) {
    message.mutable_start_time()->set_seconds(StartOfWeek(offer.FirstWeek));
    // The end is exclusive: it is the moment at which the next offer starts.
    message.mutable_end_time()->set_seconds(StartOfWeek(offer.FirstWeek + offer.Weeks));
}

} // namespace

proto::game::GetAvailableCustomizationsResponse Available(UnixTime now) {
    const Offer offer = OfferAt(now);
    const auto describe = [&](proto::game::Customization& item, const std::string& code, bool isFree) {
        item.set_code(code);
        item.set_is_free(isFree);
        SetPeriod(item, offer);
    };

    // The weekly items stay listed, so that a week's unlock outlasts the promotion during which it was earned.
    std::vector<std::string> themes{"harvest", "blossom"};
    if (offer.IsHoliday)
        themes.push_back(offer.Theme);

    proto::game::GetAvailableCustomizationsResponse response;
    for (const auto& theme : themes) {
        const bool isFree = offer.IsHoliday && theme == offer.Theme;
        describe(*response.add_background_customizations(), "background_" + theme, isFree);
        describe(*response.add_card_back_customizations(), "cardback_" + theme, isFree);
    }
    return response;
}

proto::game::GetCustomizationPromotionResponse Current(const Player& player, UnixTime now) {
    const Offer offer = OfferAt(now);
    proto::game::GetCustomizationPromotionResponse response;
    auto& promotion = *response.mutable_customization_promotion();
    promotion.set_id(fmt::format("{}-{}", offer.Theme, offer.FirstWeek));
    promotion.mutable_pack()->set_background_code("background_" + offer.Theme);
    promotion.mutable_pack()->set_card_back_code("cardback_" + offer.Theme);
    promotion.set_is_holiday(offer.IsHoliday);
    // The id contains the first week, so a new offer counts as unwatched without any reset.
    promotion.set_is_promo_popup_watched(player.WatchedPromotion == promotion.id());
    SetPeriod(promotion, offer);
    return response;
}

} // namespace tavrin::server::promotions
