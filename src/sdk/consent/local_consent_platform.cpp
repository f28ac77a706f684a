/*
 * Simulates a consent service whose region and failures come from the settings. `Update` decides
 * whether consent is required here, and the status is worked out from that and from the stored
 * choices. Both form calls end up in `ShowForm`, which waits until `Save` has stored the answer
 * and completes `m_Answered`.
 */
#include "sdk/consent/local_consent_platform.h"

#include "engine/preferences.h"
#include "engine/settings.h"
#include "engine/wait.h"

namespace tavrin::sdk {
namespace {

constexpr char PurposeConsentsKey[] = "IABTCF_PurposeConsents";
constexpr std::size_t PurposeCount = 11;
constexpr int InternalError = 1;
constexpr int NetworkError = 2;
constexpr int InvalidOperation = 3;

} // namespace

IConsentPlatform::ConsentStatus LocalConsentPlatform::GetConsentStatus() const {
    if (m_Requirement == PrivacyOptionsRequirementStatus::Unknown)
        return ConsentStatus::Unknown;
    if (m_Requirement == PrivacyOptionsRequirementStatus::NotRequired)
        return ConsentStatus::NotRequired;
    // Only the presence of the key counts, so a player who refused every purpose has also answered
    // and is not asked again.
    return Preferences::Instance().HasKey(PurposeConsentsKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool LocalConsentPlatform::CanRequestAds() const {
    const auto status = GetConsentStatus();
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

Task<IConsentPlatform::Outcome> LocalConsentPlatform::Update(ConsentRequestParameters parameters) {
    m_Journal.Append({{"call", "Update"}});
    co_await NextTurn();
    // A failed update leaves `m_Requirement` as it was, so an earlier success stays in force.
    if (Settings::Instance().Get<bool>("consent", "failUpdate"))
        co_return FormError{NetworkError, "The consent service cannot be reached"};

    // Under-age players are not asked even in the "eea" region; for them the status becomes
    // NotRequired, which lets `CanRequestAds` return true.
    const bool asks = Settings::Instance().Get("consent", "region") == "eea" && !parameters.TagForUnderAgeOfConsent;
    m_Requirement = asks ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
    co_return std::nullopt;
}

Task<IConsentPlatform::Outcome> LocalConsentPlatform::LoadAndShowConsentFormIfRequired() {
    m_Journal.Append({{"call", "LoadAndShowConsentFormIfRequired"}});
    co_await NextTurn();
    if (GetConsentStatus() != ConsentStatus::Required)
        co_return std::nullopt;
    co_return co_await ShowForm();
}

Task<IConsentPlatform::Outcome> LocalConsentPlatform::ShowPrivacyOptionsForm() {
    m_Journal.Append({{"call", "ShowPrivacyOptionsForm"}});
    co_await NextTurn();
    if (m_Requirement != PrivacyOptionsRequirementStatus::Required)
        co_return FormError{InvalidOperation, "No privacy options are offered"};
    co_return co_await ShowForm();
}

Task<IConsentPlatform::Outcome> LocalConsentPlatform::ShowForm() {
    if (Settings::Instance().Get<bool>("consent", "failForm"))
        co_return FormError{InternalError, "The form cannot be loaded"};
    if (m_Form)
        co_return FormError{InvalidOperation, "A form is already showing"};

    // A completed source cannot serve a second form, so each form gets a new one, in place before
    // the view that leads to its answer.
    m_Answered = TaskSource<>();
    m_Form = View(Layer::System, "Cindra.Sdk.Consent/ConsentForm", this);
    co_await m_Answered.GetTask();
    co_return std::nullopt;
}

void LocalConsentPlatform::Save(bool storage, bool personalization, bool measurement) {
    // Purpose numbers count from 1 and string positions from 0, hence the `number - 1` below.
    // Storage and measurement without personalization gives "10000010110". Purposes 5, 6, 8 and 11
    // are not covered by a choice and stay '0'.
    std::string purposes(PurposeCount, '0');
    const auto record = [&purposes](bool agreed, std::initializer_list<std::size_t> numbers) {
        for (const auto number : numbers)
            purposes[number - 1] = agreed ? '1' : '0';
    };
    record(storage, {1});
    record(personalization, {2, 3, 4});
    record(measurement, {7, 9, 10});

    auto& preferences = Preferences::Instance();
    preferences.SetString(PurposeConsentsKey, purposes);
    preferences.SetString("IABTCF_PurposeLegitimateInterests", std::string(PurposeCount, '0'));
    preferences.SetInt("IABTCF_CmpSdkID", 1);
    preferences.SetInt("IABTCF_CmpSdkVersion", 1);

    // The result is set last, so whoever waits on the form finds the choices stored and the form
    // told to close.
    m_Form.Close();
    m_Answered.SetResult();
}

} // namespace tavrin::sdk
