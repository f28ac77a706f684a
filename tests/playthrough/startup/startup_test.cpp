/*
 * Plays the start of the game under good and bad conditions: no Firebase, a failing or silent
 * configuration server, a damaged record, a scene that cannot be built. Each test arranges
 * settings, preferences or a loopback server first, then launches, and judges the result by the
 * analytics journal, the console and the objects bound in the running game. Several launch twice,
 * to see what one run leaves for the next. Tests with a hanging server turn off the wait for
 * pending work and step through the start themselves.
 */
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/pipeline/analytics_context.h"
#include "app/installers.h"
#include "app/startup/game_core.h"
#include "diagnostics/performance/collectors/initialization_performance_collector.h"
#include "engine/lifecycle.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "game/ads/cross_promo/i_cross_promo_placements_manager.h"
#include "game/core/records/game_user_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "platform/advertising/i_advertising_manager.h"
#include "platform/networking/http/i_http_client.h"
#include "playthrough/startup/startup_fixture.h"
#include "sdk/push_messaging/local_push_messaging.h"

namespace tavrin::cindra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_F(StartingUp, ReportsItsServicesInOrderAndOpensTheGame) {
    LaunchToGame();
    EXPECT_FALSE(IsShown("preloader"));

    const auto events = Events();
    // Each search begins where the last one ended, so the events must come in this order, though
    // others may lie between them.
    auto position = events.begin();
    for (const char* expected :
         {"service_init_start firebase_crashlytics", "service_init_complete firebase_remoteconfig",
          "service_init_complete native_features", "service_init_complete advertising",
          "service_init_complete networking", "service_init_complete privacy", "app_init_complete"}) {
        position = std::find(position, events.end(), expected);
        // The loop has to stop at a missing event, as the next search would start from the end and
        // fail with a misleading name.
        ASSERT_NE(position, events.end()) << expected << " in " << testing::PrintToString(events);
    }
    EXPECT_THAT(events, Contains("app_start").Times(1));
    EXPECT_EQ(Get<GlobalAnalyticsContext>().GenericContext.GetParameter("client_install_key"),
              Get<GameUserData>().ClientInstallKey);
}

TEST_F(StartingUp, WithoutAnAdvertisingIdTheStartIsReportedInFull) {
    SetSetting("device", "failIds", true);
    LaunchToGame();
    Step(1s);
    EXPECT_THAT(Events(), Contains("app_start").Times(1));

    // A property that is set twice keeps its last value here, as it would with the service.
    std::map<std::string, std::string> properties;
    for (const auto& entry : ReadJournal("analytics"))
        if (entry["call"] == "SetUserProperty")
            properties[entry["name"]] = entry["value"];
    for (const char* name :
         {"client_install_key", "operation_system", "device_model", "is_dev", "created_at", "gaid", "udid", "platform"})
        EXPECT_TRUE(properties.contains(name)) << name;
    // The id must be reported even though it is empty; the loop above has already made sure that
    // the entry exists and is not created by this lookup.
    EXPECT_EQ(properties["gaid"], "");
    EXPECT_NE(properties["udid"], "");

    const auto& parameters = Get<GlobalAnalyticsContext>().GenericContext.Parameters();
    for (const char* key : {"idfa", "udid", "idfv", "user_id", "client_install_key", "app_version", "os_version",
                            "device_model", "debug_config_shared.device_inventory_name"})
        EXPECT_EQ(parameters.count(key), 1u) << key;
    EXPECT_NE(parameters.at("udid"), "") << "ad revenue carries it";
}

TEST_F(StartingUp, TheRootContainerHoldsWhatEveryComponentMayNeed) {
    LaunchToGame();
    Container& root = Scenes::Instance().Root();
    Container& application = Scenes::Instance().Application();

    EXPECT_NE(root.TryResolve<pelk::IAdvertisingManager>(), nullptr);
    EXPECT_EQ(root.TryResolve<ICrossPromoPlacementsManager>(), nullptr) << "the application's alone";
    EXPECT_NE(root.TryResolve<pelk::InitializationPerformanceCollector>(), nullptr);
    // The addresses are compared, so the root must hand out the application's own objects and not
    // a second set of its own.
    EXPECT_EQ(root.TryResolve<pelk::IHttpClient>(), &application.Resolve<pelk::IHttpClient>());
    EXPECT_EQ(root.TryResolve<pelk::IMarketingManager>(), &application.Resolve<pelk::IMarketingManager>());
}

TEST_F(StartingUp, WithoutFirebaseTheGameOpensOnItsBuiltInSettings) {
    SetSetting("firebase", "available", false);
    LaunchToGame();
    EXPECT_EQ(Console.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    EXPECT_THAT(Events(), Not(Contains(HasSubstr("firebase"))));
    // Without Firebase the interstitial timeout is the built-in 60; with it, the default
    // registered there makes it 30. Other tests here tell the two sources apart by these numbers.
    EXPECT_EQ(Get<RemoteConfigSettings>().AdsTimeoutInterstitial, 60);
}

TEST_F(StartingUp, FetchedValuesApplyAndOutlastAFailedFetch) {
    test::LoopbackServer server;
    SetSetting("firebase", "remoteConfigSource", server.Url("/config"));
    // The first launch fetches the values; the second gets a 500 and must still come up with 15
    // and "b", as kept from the first.
    for (const int status : {200, 500}) {
        server.On("/config", status, R"({"auto_hint_timeout": 15, "user_split": "b"})");
        LaunchToGame();
        EXPECT_EQ(Get<RemoteConfigSettings>().AutoHintTimeout, 15) << status;
        EXPECT_EQ(Get<RemoteConfigSettings>().AdsTimeoutInterstitial, 30) << "the registered default";
        EXPECT_EQ(Get<GameUserData>().UserSplit, "b");
        Close();
    }
}

TEST_F(StartingUp, AFlagThatIsNeitherYesNorNoCostsTheFetchAndIsNamed) {
    test::LoopbackServer server;
    SetSetting("firebase", "remoteConfigSource", server.Url("/config"));
    server.On("/config", 200, R"({"dynamic_complexity_enabled": "maybe", "auto_hint_timeout": 15})");
    // One bad flag costs the whole fetch: auto_hint_timeout arrives as a valid 15 but stays at 10.
    // The second launch shows that the rejected values do not come back from storage either.
    for (int start = 0; start < 2; ++start) {
        LaunchToGame();
        EXPECT_EQ(Get<RemoteConfigSettings>().AutoHintTimeout, 10);
        Close();
    }
    // The console keeps the lines of both runs, so one message for each launch makes two.
    EXPECT_EQ(Console.Count("The remote flag dynamic_complexity_enabled is neither yes nor no but 'maybe': the "
                            "fetched values are not applied"),
              2);
    EXPECT_EQ(Console.Count("unhandled exception"), 0);
}

TEST_F(StartingUp, ASilentConfigurationServerDoesNotHoldUpTheGame) {
    test::LoopbackServer server;
    server.Hang("/config");
    SetSetting("firebase", "remoteConfigSource", server.Url("/config"));
    // The request to the hanging server stays open, so a test that waited for pending work would
    // be held up with it.
    WaitsForPendingWork = false;
    Launch();
    // The limit is on the engine's clock. It ends the loop if the game never opens, and the
    // expectation after it then fails.
    while (!Scenes::Instance().IsLoaded(GameSceneName) && Clock::Instance().RealTime() < 25s)
        StepFrames();
    EXPECT_TRUE(Scenes::Instance().IsLoaded(GameSceneName));
    // While the fetch is still open the built-in 60 applies. Thirty seconds later the fetch has
    // been given up and the registered default of 30 has taken over.
    EXPECT_EQ(Get<RemoteConfigSettings>().AdsTimeoutInterstitial, 60);
    Step(30s);
    EXPECT_EQ(Get<RemoteConfigSettings>().AdsTimeoutInterstitial, 30);
}

TEST_F(StartingUp, TheInstallKeyIsTakenOverAndSavedBeforeTheGameOpens) {
    Preferences::Instance().SetString("ClientInstallId", "older-key");
    // The start waits for the remote settings, which come long after the services have learnt the key.
    test::LoopbackServer server;
    server.Hang("/config");
    SetSetting("firebase", "remoteConfigSource", server.Url("/config"));
    WaitsForPendingWork = false;
    Launch();
    // This line in the log marks the moment when the services have the key while the start still
    // waits for the settings.
    SpinUntil([this] { return Console.Count("Base attributes") > 0; });
    // With the old entry gone, the second launch can find the key only where the first run has
    // saved it.
    Preferences::Instance().DeleteKey("ClientInstallId");
    // If the game were open already, the test would say nothing about saving the key before that.
    ASSERT_FALSE(Scenes::Instance().IsLoaded(GameSceneName));
    Close();

    // From here on the server answers, so the second start can run to its end in the usual way.
    server.On("/config", 200, "{}");
    WaitsForPendingWork = true;
    LaunchToGame();
    EXPECT_EQ(Get<GameCore>().ClientInstallKey(), "older-key");
}

TEST_F(StartingUp, PushTokensAreKeptAndAnnouncedButNeverLogged) {
    SetSetting("device", "sdkLevel", 32); // Needs no permission.
    LaunchToGame();
    auto& core = Get<GameCore>();
    const auto first = core.PushToken();
    // An empty first token would make the later comparisons and counts meaningless, so the test
    // stops here.
    ASSERT_NE(first, "");
    const auto toldTheService = [this] {
        // An entry without a "call" counts as an empty name instead of throwing.
        return std::ranges::count(ReadJournal("attribution"), "SetDeviceToken",
                                  [](const auto& entry) { return entry.value("call", ""); });
    };
    // The token event and the token request of a first start bring the same token.
    EXPECT_EQ(Console.Count("Firebase Cloud Messaging Inited"), 1);
    EXPECT_EQ(toldTheService(), 1);

    std::string announced;
    // The connection ends with this object. It is declared after the string, so it goes first, and
    // no later token can be written into a string that is gone.
    const QObject listener;
    QObject::connect(&core, &GameCore::OnPushTokenChange, &listener, [&](const auto& token) { announced = token; });
    Get<sdk::LocalPushMessaging>().RenewToken();
    Get<sdk::LocalPushMessaging>().Receive("hello");
    Settle();
    // The renewed token has to reach the listener, the attribution service and the preferences
    // alike; the count goes from 1 to 2.
    EXPECT_NE(announced, first);
    EXPECT_EQ(toldTheService(), 2);
    EXPECT_EQ(Preferences::Instance().GetString("PushTokenKey"), announced);
    // The whole console is searched for both tokens, including the lines of the start.
    EXPECT_EQ(Console.Count(first) + Console.Count(announced), 0);
    EXPECT_EQ(Console.Count("OnMessageReceived hello"), 1);

    const auto second = announced;
    // An empty token must not replace the one that is known.
    core.SetPushToken("");
    EXPECT_EQ(core.PushToken(), second);
}

TEST_F(StartingUp, AReturnAfterAMinuteCountsAsANewStart) {
    LaunchToGame();
    // Covers the game, moves the clock, uncovers it and returns how many app_start events that
    // added. A stored time is written after the covering, so that it replaces the one the game
    // saved when it went away.
    const auto startsAfter = [this](int secondsAway, std::optional<std::string> storedTime = {}) {
        const auto before = std::ranges::count(Events(), "app_start");
        Lifecycle::Instance().SetCovered(true);
        if (storedTime)
            Preferences::Instance().SetString("SessionTimeKey", *storedTime);
        Clock::Instance().SetDate(Clock::Instance().UtcNow().addSecs(secondsAway));
        Lifecycle::Instance().SetCovered(false);
        return std::ranges::count(Events(), "app_start") - before;
    };
    // With the zone five hours ahead of UTC, local and UTC hours differ in the stored text that is
    // checked below.
    Clock::Instance().SetTimeZone(QTimeZone(5 * 3600));
    // The limit lies at sixty seconds exactly: 59 add no start, 60 add one.
    EXPECT_EQ(startsAfter(59), 0);
    EXPECT_THAT(Preferences::Instance().GetString("SessionTimeKey"), testing::StartsWith("03/15/2027 12:00:"));
    EXPECT_EQ(startsAfter(60), 1);
    // A stored time that cannot be read counts as no new start, even after ten minutes, while an
    // empty one counts as a new start with no time passed at all.
    EXPECT_EQ(startsAfter(600, "yesterday"), 0);
    EXPECT_EQ(startsAfter(0, ""), 1);
}

TEST_F(StartingUp, AnUnreadableRecordStopsTheStartWithAMessage) {
    // The first run is there to create the record, which is then replaced by a folder of the same
    // name, so that it exists but cannot be read as a file.
    LaunchToGame();
    Close();
    std::filesystem::path record;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths().Data))
        if (file.path().stem() == "GameUserData")
            record = file;
    // Also stops the test when no record was found: removing an empty path returns false.
    ASSERT_TRUE(std::filesystem::remove(record));
    std::filesystem::create_directory(record);

    Launch();
    WaitFor("startFailure");
    EXPECT_TRUE(ShowsText("The game could not start"));
    // A sentence for the player, and nothing on the screen that names the account's folders; the log, which a bug
    // report carries, has the file and the system's reason.
    EXPECT_THAT(TextOf("reason"), testing::AllOf(HasSubstr("Your progress is kept"), Not(HasSubstr("GameUserData"))));
    // The path, its folder and the system's word for the cause must all stay off the screen,
    // though the log has to name the file.
    for (const std::string& named : {record.string(), Paths().Data.string(), std::string("directory")})
        EXPECT_FALSE(ShowsText(named)) << named;
    EXPECT_EQ(Console.Count("The game could not start: "), 1);
    EXPECT_GE(Console.Count(record.string()), 1);
    EXPECT_FALSE(IsShown("loadingBar"));
    EXPECT_FALSE(Scenes::Instance().IsLoaded(GameSceneName));
    Screenshot("start_failure_record");
    Tap("quit");
    EXPECT_TRUE(Lifecycle::Instance().IsQuitting());
}

TEST_F(StartingUp, AGameSceneThatCannotBeBuiltIsReportedToo) {
    Launch();
    // The builder is replaced after the launch, which registers the real one, and before the first
    // step, since no time passes in Launch and the game scene is not yet built.
    Scenes::Instance().Register(GameSceneName, [](Scene&) { throw std::runtime_error("no table"); });
    WaitFor("startFailure");
    EXPECT_THAT(TextOf("reason"), HasSubstr("Something went wrong"));
    EXPECT_EQ(Console.Count("no table"), 1);
    Screenshot("start_failure");
}

TEST(Versions, AreComparedPartByPartAsNumbers) {
    // As numbers 10 is higher than 9, so "1.10" passes against "1.9"; compared as text the two
    // would change places.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.10", "1.9", true},
                                                                {"1.9", "1.10", false},
                                                                {"1.2", "1.2", true},
                                                                {"1.2.3", "1.2", false},
                                                                {"1.x", "1.0", true}};
    for (const auto& [selected, target, expected] : cases)
        EXPECT_EQ(GameCore::VersionIsHigherOrSame(selected, target), expected) << selected << " against " << target;
}

} // namespace
} // namespace tavrin::cindra
