/*
 * Translates the player's consent choices into the flags of the attribution service and of
 * analytics. Each consent signal from the controller leads to a fresh reading of the stored
 * consent data, from which one model is built for both services. Outside the consent area no data
 * is read, and fixed values go to the attribution service alone.
 */
#include "app/consent/google_consent_mode_updater.h"

#include "platform/tcf/tcf_manager.h"

namespace tavrin::cindra {
namespace {

/// By their numbers in the consent framework.
enum Purpose { StoreOnDevice = 1, CreateAdProfile = 3, SelectPersonalizedAds = 4, MeasureAds = 7 };

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

// Analytics takes a status instead of a flag, and everything not agreed to is sent as an explicit
// denial.
sdk::ConsentStatus GrantedIf(bool agreed) {
    return agreed ? sdk::ConsentStatus::Granted : sdk::ConsentStatus::Denied;
}

} // namespace

GoogleConsentModeUpdater::GoogleConsentModeUpdater(IGoogleUmpController& controller, pelk::IMarketingManager& marketing,
                                                   sdk::IAnalytics& analytics)
    : m_Controller(controller), m_Marketing(marketing), m_Analytics(analytics) {
    connect(&controller, &IGoogleUmpController::OnConsentChanged, this, &GoogleConsentModeUpdater::HandleConsentChange);
}

// The area flag is false and both permissions are true. Analytics is not told anything on this
// path.
void GoogleConsentModeUpdater::TrackNonEeaConsent() {
    TrackConsent(
        "Tracking initial consent to Adjust: isEea: '{0}', adPersonalizationStatus: '{1}', adUserDataStatus: '{2}'",
        {.IsEea = false, .IsAdPersonalizationEnabled = true, .IsAdUserDataEnabled = true});
}

void GoogleConsentModeUpdater::HandleConsentChange() {
    const auto data = pelk::TcfManager::GetTcData();
    // Each permission needs two purposes at once. A player who agrees to 1, 3 and 7 but not to 4
    // gets no ad personalization, while ad user data stays enabled. The area flag follows from
    // whether the platform requires privacy options.
    const pelk::MarketingConsentModel consent{
        .IsEea = m_Controller.IsNeedToShowCmpForm(),
        .IsAdPersonalizationEnabled = data.HasConsent(CreateAdProfile) && data.HasConsent(SelectPersonalizedAds),
        .IsAdUserDataEnabled = data.HasConsent(StoreOnDevice) && data.HasConsent(MeasureAds)};
    TrackConsent(
        "Tracking consent change to Adjust: isEea: '{0}', adPersonalizationStatus: '{1}', adUserDataStatus: '{2}'",
        consent);
    // Storage depends on purpose 1 alone, and it travels beside the model, which is filled with no
    // such flag. Refusing 7 therefore turns ad user data off but leaves storage granted.
    SetAnalyticsConsent(data.HasConsent(StoreOnDevice), consent);
}

void GoogleConsentModeUpdater::TrackConsent(std::string_view messageTemplate,
                                            const pelk::MarketingConsentModel& consent) {
    // The templates number their places, so the flags must keep this order: area, personalization,
    // user data.
    m_Logger.Information(messageTemplate, FlagText(consent.IsEea), FlagText(consent.IsAdPersonalizationEnabled),
                         FlagText(consent.IsAdUserDataEnabled));
    m_Marketing.TrackConsent(consent);
}

void GoogleConsentModeUpdater::SetAnalyticsConsent(bool adStorage, const pelk::MarketingConsentModel& consent) {
    m_Logger.Information("Set consent to firebase analytics adStorageConsentStatus - '{0}', "
                         "adPersonalizationStatus - '{1}', adUserDataStatus - '{2}'",
                         adStorage ? "Granted" : "Denied", FlagText(consent.IsAdPersonalizationEnabled),
                         FlagText(consent.IsAdUserDataEnabled));
    m_Analytics.SetConsent({{sdk::ConsentType::AdStorage, GrantedIf(adStorage)},
                            {sdk::ConsentType::AdPersonalization, GrantedIf(consent.IsAdPersonalizationEnabled)},
                            {sdk::ConsentType::AdUserData, GrantedIf(consent.IsAdUserDataEnabled)}});
}

} // namespace tavrin::cindra
