/*
 * Checks how the player's consent is gathered and passed on to analytics and the attribution
 * service, inside and outside the area where it must be asked for. Most tests set up the local
 * consent platform through settings, open the game, answer the form and compare the recorded SDK
 * calls. The fixture also listens as an analytics target, which shows which answers counted as a
 * change.
 */
#include "analytics/pipeline/analytics_manager.h"
#include "app/consent/google_ump_controller.h"
#include "platform/app_tracking/app_tracking_transparency_manager.h"
#include "playthrough/privacy/privacy_fixture.h"
#include "sdk/consent/local_consent_platform.h"

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Consent : public PrivacyPlaythrough, public IAnalyticsTarget {
protected:
    /// Each report to the attribution service as three digits: in the area, personalisation, user data.
    std::vector<std::string> Attributions() {
        std::vector<std::string> reports;
        for (const auto& call : Calls("attribution", "TrackThirdPartySharing")) {
            reports.emplace_back();
            // The order of the flags fixes the order of the digits: "1", "0" and "0" give "100".
            // The values must be strings, as a number would make the conversion throw.
            for (const char* flag : {"eea", "ad_personalization", "ad_user_data"})
                reports.back() += call["options"][flag].get<std::string>();
        }
        return reports;
    }

    // The form opens with nothing chosen, whatever was saved before, so the purposes listed are
    // the whole new answer.
    void Choose(std::initializer_list<std::string> purposes) {
        Get<IGoogleUmpController>().ShowPrivacyOptionsFormAsync();
        WaitFor("consentForm");
        for (const auto& purpose : purposes)
            Tap("consentForm/" + purpose);
        Tap("consentForm/save");
    }

    void ReportEvent(const AnalyticsEvent& event) override {
        if (event.Name() == "cmp:consent_changed")
            Changes.push_back(event.GetParameter("purpose_consents"));
    }

    std::vector<std::string> Changes;
};

TEST_F(Consent, IsTakenAsGivenOutsideTheArea) {
    OpenGame();
    EXPECT_FALSE(IsShown("consentForm"));
    EXPECT_THAT(Attributions(), ElementsAre("011"));
    EXPECT_THAT(Calls("analytics", "SetConsent"), IsEmpty());
}

TEST_F(Consent, IsAskedOnceInTheAreaAndEveryChangeIsPassedOn) {
    SetSetting("consent", "region", "eea");
    OpenGame();
    // Added while the first form is still unanswered, so that no change is missed.
    Get<IAnalyticsManager>().AddAnalyticsTarget(*this);
    Screenshot("consent_form");
    EXPECT_THAT(Attributions(), IsEmpty());
    Tap("consentForm/agree");
    Choose({"storage"});
    Choose({"storage"}); // No change.
    Choose({"personalization", "measurement"});

    // Four answers make three changes. The first and last differ only in the leading digit,
    // storage, and that alone takes user data from 1 to 0 in the reports. Storage by itself is not
    // enough, as "100" shows.
    EXPECT_THAT(Changes, ElementsAre("11110010110", "10000000000", "01110010110"));
    EXPECT_THAT(Attributions(), ElementsAre("111", "100", "110"));
    const auto analytics = Calls("analytics", "SetConsent");
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[1]["consent"],
              R"({"AdStorage": "Granted", "AdPersonalization": "Denied", "AdUserData": "Denied"})"_json);
    EXPECT_EQ(analytics[2]["consent"],
              R"({"AdStorage": "Denied", "AdPersonalization": "Granted", "AdUserData": "Denied"})"_json);

    Close();
    OpenGame();
    EXPECT_FALSE(IsShown("consentForm"));
    EXPECT_EQ(Attributions().size(), 3u);
}

TEST_F(Consent, AFailureOfThePlatformClaimsNoConsent) {
    for (const auto& [setting, text] : {std::pair{"failUpdate", "Consent information update failed with error: '2' '"},
                                        {"failForm", "Consent gathering failed with error: '1' '"}}) {
        // The form is needed only in the area, so its failure can be reached only there.
        SetSetting("consent", "region", setting == std::string("failForm") ? "eea" : "other");
        SetSetting("consent", setting, true);
        OpenGame();
        EXPECT_EQ(Console.Count(text), 1);
        EXPECT_FALSE(IsShown("consentForm"));
        EXPECT_THAT(Attributions(), IsEmpty());
        Close();
        // The setting is taken back before the next turn, where a failing update would otherwise
        // hide the failure of the form.
        StartEngine();
        SetSetting("consent", setting, false);
    }
}

TEST_F(Consent, OneUpdateServesTheWholeRun) {
    SetSetting("consent", "failUpdate", true);
    AnalyticsManager analytics;
    sdk::LocalConsentPlatform platform;
    GoogleUmpController controller(analytics, platform);
    // Not awaited yet, so the next call joins an update that is under way and shares its failure.
    // The third call succeeds without asking the platform again, so its success does not mean that
    // consent was obtained.
    const auto first = controller.UpdateConsentAsync({});
    EXPECT_FALSE(Await(controller.UpdateConsentAsync({})).IsSuccess());
    EXPECT_FALSE(Await(first).IsSuccess());
    EXPECT_TRUE(Await(controller.UpdateConsentAsync({})).IsSuccess());
    EXPECT_EQ(Calls("consent", "Update").size(), 1u);
}

TEST_F(Consent, TheTrackingIdentifierOutlastsARestart) {
    const auto identifier = pelk::AppTrackingTransparencyManager().GetDeviceIDFA();
    EXPECT_THAT(identifier, testing::MatchesRegex("stub-idfa-[-0-9a-f]{36}"));
    StopEngine();
    StartEngine();
    // Each manager is a new temporary, so the identifier has to come from what was stored.
    EXPECT_EQ(pelk::AppTrackingTransparencyManager().GetDeviceIDFA(), identifier);
}

} // namespace
} // namespace tavrin::cindra
