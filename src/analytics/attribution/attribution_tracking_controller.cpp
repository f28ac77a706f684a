/*
 * Passes the player's campaign and partner from the marketing manager to two places: the analytics
 * user properties, in a shortened form, and the user record, in full. InitAttributionTracking
 * applies what is already known and follows later reports, which HandleAttributionChanged posts on
 * to Apply. Apply handles the two texts separately, so an empty one leaves both the property and
 * the record as they were.
 */
#include "analytics/attribution/attribution_tracking_controller.h"

#include "engine/task.h"
#include "engine/text.h"
#include "game/core/records/game_user_data.h"

namespace tavrin::cindra {
namespace {

// The service takes at most 36 UTF-16 code units for a user property.
std::string ToPropertyValue(std::string_view text) {
    QString value = ToQString(text).left(36);
    // A cut at 36 units can fall inside a surrogate pair, and the lone first half would not be
    // valid text, so it goes too and 35 units remain.
    if (!value.isEmpty() && value.back().isHighSurrogate())
        value.chop(1);
    return value.toStdString();
}

std::string_view CampaignId(std::string_view campaign) {
    constexpr std::string_view mark = "[id|";
    const auto at = campaign.find(mark);
    // Everything after the mark is kept: "Summer[id|42" gives "42", and "Summer" without the mark
    // stays whole.
    return at == std::string_view::npos ? campaign : campaign.substr(at + mark.size());
}

} // namespace

void AttributionTrackingController::InitAttributionTracking() {
    // Connected before the known data is read, so that a report arriving in between is not lost.
    connect(&m_Marketing, &pelk::IMarketingManager::OnAttributionChanged, this,
            &AttributionTrackingController::HandleAttributionChanged);

    // An attribution from this run wins over the stored one, which is looked at only when the
    // marketing manager has none, and needs just one of its two texts to be filled.
    if (const auto& attribution = m_Marketing.AttributionData()) {
        m_Logger.Information("Adjust Attribution event occured before initialization!");
        Apply(attribution->campaign, attribution->network);
    } else if (!m_UserData.AttributionCampaign.empty() || !m_UserData.AttributionPartner.empty()) {
        Apply(m_UserData.AttributionCampaign, m_UserData.AttributionPartner);
    }
}

void AttributionTrackingController::HandleAttributionChanged(const pelk::MarketingAttribution& attribution) {
    m_Logger.Information("Attribution event occured! Campaign: {Campaign}; Partner: {Partner}", attribution.campaign,
                         attribution.network);
    // The attribution is captured by value because the reference need not outlive this call, while
    // the posted work may run after it.
    Post(*this, [this, attribution] { Apply(attribution.campaign, attribution.network); });
}

// The texts come by value, since InitAttributionTracking passes the record's own fields: the moves
// below then take from copies and not from the fields being assigned.
void AttributionTrackingController::Apply(std::string campaign, std::string partner) {
    m_Logger.Information("Assigning attribution. Campaign: {Campaign}; Partner: {Partner}", campaign, partner);
    if (!campaign.empty()) {
        m_Analytics.SetUserProperty("tracking_campaign", ToPropertyValue(CampaignId(campaign)));
        // Moved only after the property has been set from it. The record keeps the whole campaign,
        // mark included, so a later run can derive the same property again.
        m_UserData.AttributionCampaign = std::move(campaign);
    }
    if (!partner.empty()) {
        m_Analytics.SetUserProperty("tracking_partner", ToPropertyValue(partner));
        m_UserData.AttributionPartner = std::move(partner);
    }
}

} // namespace tavrin::cindra
