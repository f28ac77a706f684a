/*
 * Runs the real tracking catalogue over records that a test fills in, and checks both the events
 * sent and the lines logged. The fixture is itself the capture, so a test calls Manager and then
 * reads Events. Journalled passes a captured event through the local analytics journal, to compare
 * name, order and kinds in one string. The log is compared separately, as it differs from the
 * event in order and content.
 */
#include "analytics/capture/tracking_capture.h"
#include "analytics/catalogue/game_tracking_controller.h"
#include "platform/advertising/ad_revenue.h"
#include "platform/core/logging/capture/log_capture.h"
#include "sdk/analytics/local_analytics.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The parameters of the player's state that end an event, game_type to app_set_id in the first
// test. Journalled drops this many, so a new common parameter must be counted here.
constexpr std::size_t CommonCount = 20;

struct Features : IAdsTrackingSource, ILeagueTrackingSource, IThemeTrackingSource {
    std::string GetAdsPointConfigId() const override { return "c7"; }
    std::string GetUndoRewardCount() const override { return "5"; }
    std::string GetShuffleRewardCount() const override { return "1"; }
    // at() throws on an empty list, so a test can make this source fail by clearing HintRewards.
    std::string GetHintRewardCount() const override { return HintRewards.at(0); }
    std::string GetAnalyticsData() const override { return R"({"pos":"4"})"; }
    std::string IsBeatScore() const override { return "1"; }
    std::string CurrentBackgroundName() const override { return "background_12_dark"; }
    std::string CurrentCardBackName() const override { return ""; }
    std::string CurrentCardFaceName() const override { return "classic"; }

    std::vector<std::string> HintRewards{"3"};
};

struct Catalogue : test::EngineTest, TrackingCapture {
    Catalogue() {
        // Sources implements both interfaces, and the cast says which one a call hands over. The
        // ads source is left to the tests that call InitAdvertisingController; without it
        // user_split stays empty.
        Manager.Construct(static_cast<const ILeagueTrackingSource&>(Sources));
        Manager.Construct(static_cast<const IThemeTrackingSource&>(Sources));
    }

    // The parameters as the journal shows them, which is with their order and their kinds.
    std::string Journalled(const Event& event, std::size_t leftOut = 0) {
        // The event must have at least leftOut parameters, as the unsigned subtraction would
        // otherwise wrap. With 22 parameters and 20 left out, the first two are journalled.
        sdk::LocalAnalytics().LogEvent(event.Name,
                                       std::span(event.Parameters).first(event.Parameters.size() - leftOut));
        Settle();
        const auto entry = ReadJournal("analytics").back();
        return entry["name"].get<std::string>() + entry["parameters"].dump();
    }

    Features Sources;
    pelk::LogCapture Log;
};

TEST_F(Catalogue, AnEventCarriesItsOwnParametersAndThenThePlayersState) {
    Game.LastDeskType = DeckType::Winnable;
    Game.CurrentCurve = CurrentCurve::Middle;
    Game.UserId = "u1";
    Game.AttributionCampaign = "spring";
    Game.AttributionPartner = "net";
    Game.LastSuccessionWins = 2;
    Options.CurrentDealThree = true;
    Desk.LastDeckId = 77;
    Desk.PlayerLevel = 5;
    Desk.PlayerSubLevel = 1;
    Daily.DailyChallengeMissionIndex = 74;
    Ads.NoAds = true;
    Manager.TrackAdsLoad(AdsType::Banner_Cross, AdsLoadReason::AutoLoad);

    // "background_12_dark" becomes bg_skin_id 12, a face name without a number gives 0, and the
    // app set id is null while its answer is still open.
    EXPECT_EQ(Journalled(Events.back()),
              R"(game_ad_query{"ad_type":"banner_cross","reason":"auto_refresh","game_type":"Winnable",)"
              R"("current_deal_mode":"3","deck_id":77,"level":5,"sub_level":1,"mission_id":74,"network_enabled":"2",)"
              R"("user_id":"u1","user_split":"","is_remove_ads":1,"bg_skin_id":"12","bs_skin_id":"0","fs_skin_id":"0",)"
              R"("streak_count_current":2,"streak_goal":3,"deck_complexity":"middle","lb_params":"{\"pos\":\"4\"}",)"
              R"("device_inventory_name":"desk-7","app_set_scope":"0","app_set_id":null})");
    // The log adds tracking_campaign and tracking_partner, which the event lacks, and puts no
    // space before some commas. The whole line is compared, so the spacing counts.
    EXPECT_THAT(Log.Messages(),
                ElementsAre("event : game_ad_query params : { ad_type : banner_cross , reason : auto_refresh , "
                            "game_type : Winnable , current_deal_mode : 3 , deck_id : 77 , level : 5 , sub_level : 1 , "
                            "mission_id : 74 , network_enabled : 2 , user_id : u1 , user_split :  , "
                            "is_remove_ads : 1 , bg_skin_id : 12 , bs_skin_id : 0 , fs_skin_id : 0 , "
                            "streak_count_current : 2 , streak_goal : 3 , deck_complexity : middle, "
                            "tracking_campaign : spring, tracking_partner : net, lb_params : {\"pos\":\"4\"}, "
                            "device_inventory_name : desk-7, app_set_scope : 0, app_set_id :  }"));
}

TEST_F(Catalogue, ArgumentsBecomeTheRightParameters) {
    auto& m = Manager;
    // Checks the latest event without its common part, and a fragment that the latest log line
    // must contain.
    const auto expect = [this](std::string_view sent, const char* logged = "") {
        EXPECT_EQ(Journalled(Events.back(), CommonCount), sent);
        EXPECT_THAT(Log.Messages().back(), HasSubstr(logged));
    };
    m.TrackGameScreenReappear(false);
    expect("app_paused{}");
    m.TrackModulesInited(Module::GoogleUmp);
    expect(R"(service_init_complete{"service_name":"google_ump"})");
    m.TrackSkadNetworkChange(9);
    expect(R"(conversion_value:changed{"value":"9"})");
    // The condition and the stack trace go into the event but not into the log line, whose braces
    // open on the common part.
    m.TrackErrorEvent("bad", "here");
    expect(R"(ErrorEvent{"condition":"bad","stacktrace":"here"})", "{  , game_type");
    // An absent ad id or project id is sent as null, but an absent project as empty text.
    m.TrackAdsShow(AdsType::Banner, AdsReason::Init, std::nullopt, std::nullopt);
    expect(R"(game_ad_show{"ad_type":"banner","reason":"init_app","cross_promo_ad_id":null,)"
           R"("cross_promo_project":"","cross_promo_project_id":null})");
    // One package name yields two parameters: the project is its first two parts, and both are in
    // lower case.
    m.TrackAdsClick(AdsType::Banner_Cross, AdsReason::UnlockTheme, "Link", "Com.Lettrabo.Blue");
    expect(R"(game_ad_click{"ad_type":"banner_cross","reason":"customization","cross_promo_ad_id":"Link",)"
           R"("cross_promo_project":"com.lettrabo","cross_promo_project_id":"com.lettrabo.blue"})");
    m.TrackAdsShown(AdsType::Rewarded, AdsReason::LevelComplete, "", CrossPromoProject::None);
    expect(R"(game_ad_show_finish{"ad_type":"rewarded","reason":"level_complete","cross_promo_ad_id":"",)"
           R"("cross_promo_project":"none"})");
    // 91, 92 and 93 are arguments that the event does not carry, so one of them in the output
    // would give away a swap. The log puts undo_num before is_autofinished, the other way round
    // from the event.
    m.TrackMoveCancel(1, 20, 0, 91, 92, 93, 2, true, 7);
    expect(R"(game_move_cancel{"deck_restart_count":1,"deck_time":20,"is_autofinished":0,"undo_left":2,)"
           R"("undo_is_free":"True","undo_num":"7"})",
           "deck_time : 20 , undo_num : 7 , is_autofinished : 0");
    m.TrackShuffleDeck(1, 2, 3, ShuffleReason::Confirmation, false);
    expect(R"(game_shuffle_deck{"deck_restart_count":1,"shuffle_total":2,"shuffle_left":3,"place":"confirmation",)"
           R"("shuffle_is_free":"False"})");
    // Here 90 to 95 are the arguments left out.
    m.TrackDeckComplete(90, 1, 200, true, 91, 92, 93, 94, 95, "gold", 120, 640, 88);
    expect(R"(game_complete_deck{"deck_restart_count":1,"deck_time":200,"is_streak":"True","reward_type":"gold",)"
           R"("deck_iq":120,"deck_score":640,"deck_moves":88})");
    m.TrackResultScreenOpen(640);
    expect(R"(result_screen_open{"lb_score":640,"is_lb_rating":"1"})", "lb_score : 640, is_lb_rating");
    m.TrackTutorialStepOpened(2, TutorialStep::FirstHint, 3);
    expect(R"(tutorial_step_opened{"step_number":2,"step_name":"first_auto_hint","total_step_count":3})");
    // The 9 of cardback_9 is logged as bs_skin_id but is not among the event's own parameters; the
    // common ones already hold a bs_skin_id.
    m.TrackGameChangeSkinCardBack("cardback_9", 1, 168);
    expect(R"(game_change_skin_card_back{"unlock_reason":1,"unlock_time":168})",
           "{ bs_skin_id : 9, unlock_reason : 1 , ");
    m.PromotionPopupClick(PromotionPopupType::expired_styles);
    expect(R"(themes_promotion_click{"popup_type":"expired_styles"})");
}

TEST_F(Catalogue, LateFactsJoinOnceTheyAreKnown) {
    Game.DeckDataConfigId = "d2";
    // Once the answer is there, the event carries its scope and id in place of the 0 and null of
    // the first test.
    AppSetAnswer.SetResult(::tavrin::cindra::IDeviceTrackingSource::AppSet{"Developer", "set-1"});
    Manager.InitAdvertisingController(Sources);
    Manager.TrackAppStart();
    EXPECT_EQ(Events.back()["app_set_scope"], "Developer");
    EXPECT_EQ(Events.back()["app_set_id"], "set-1");
    // deck comes from the player's record, while ad, undo, shuffle and hint are what Features
    // returns.
    EXPECT_EQ(Events.back()["user_split"],
              R"({"deck":"d2","ad_t":"60","ad":"c7","win_m":"3","undo":"5","shuffle":"1","hint":"3","score":"1"})");
}

TEST_F(Catalogue, ABrokenRemoteTableCostsOnlyTheSplit) {
    Manager.InitAdvertisingController(Sources);
    // A lone brace cannot be parsed, so the whole split is dropped while the event still goes out.
    // The next start has a split again, so a failure does not stick.
    RemoteConfig.ScoreData = "{";
    Manager.TrackAppStart();
    RemoteConfig.ScoreData = "";
    Manager.TrackAppStart();
    // Now GetHintRewardCount throws, with the same result as the unreadable table.
    Sources.HintRewards.clear();
    Manager.TrackAppStart();
    EXPECT_EQ(Events.at(0)["user_split"], "");
    EXPECT_THAT(Events.at(1)["user_split"], testing::EndsWith(R"("score":""})"));
    EXPECT_EQ(Events.at(2)["user_split"], "");
}

TEST_F(Catalogue, AdRevenueIsSentTwiceWithoutTheCommonParameters) {
    Context.GenericContext.SetParameter("udid", "device");
    // One call sends two events with equal parameters. The amount 2 appears as both revenue and
    // value, the time in milliseconds as date, and the udid comes from the context.
    Manager.AdRevenueEarned({pelk::AdType::MRec, 2, QDateTime::fromMSecsSinceEpoch(1234)});

    ASSERT_THAT(Names(), ElementsAre("ad_impression", "adrevenue_google"));
    EXPECT_EQ(Events[0].Parameters, Events[1].Parameters);
    EXPECT_EQ(Journalled(Events[0]), R"(ad_impression{"revenue":2.0,"ad_type":"MRec","value":2.0,"currency":"USD",)"
                                     R"("date":1234,"idfa":"","idfv":"","udid":"device"})");
    EXPECT_THAT(Log.Messages(), IsEmpty());
}

TEST_F(Catalogue, OnlyAnUnknownAdMomentStillSendsItsEvent) {
    // Each of these throws before an event is sent: a module and a load reason outside the known
    // values, and an impression whose data holds a currency alone.
    EXPECT_THROW(Manager.TrackInitModules(Module{13}), std::out_of_range);
    EXPECT_THROW(Manager.TrackAdsLoad(AdsType::Banner, AdsLoadReason{-1}), std::out_of_range);
    EXPECT_THROW(Manager.ImpressionTracked(AdsType::Banner, AdsReason::Init, {{"Currency", "USD"}}), std::out_of_range);
    EXPECT_THAT(Events, IsEmpty());

    // By contrast, an unknown AdsType is sent as its number, and an unknown AdsReason as empty
    // text with a warning.
    Manager.TrackAdsShowFailed(AdsType{9}, AdsReason{0});
    EXPECT_EQ(Journalled(Events.back(), CommonCount), R"(game_ad_show_failed{"ad_type":"9","reason":""})");
    EXPECT_THAT(Log.Messages(pelk::LogLevel::Warning), ElementsAre("Value 0 Not exist"));
}

TEST_F(Catalogue, SettingsChangesAreReportedButForTheVibration) {
    ISettingsListener settings;
    GameTrackingController controller(Manager, settings);
    // Awake and Start come before the signals. Six changes are then announced, and five of them
    // lead to an event.
    controller.Awake();
    controller.Start();
    emit settings.OnDrawModeChanged(DrawMode::DrawThree);
    emit settings.OnTimeMovesVisibilityChanged(true);
    emit settings.OnScoreVisibilityChanged(true);
    emit settings.OnSoundModeChanged(false);
    emit settings.OnVibrationModeChanged(true);
    emit settings.OnMenuLeftHandModeChanged(true);

    EXPECT_THAT(Names(), ElementsAre("settings_change_deal_mode", "settings_change_stats_mode",
                                     "settings_change_score_mode", "settings_sound_mode", "settings_left_hand_mode"));
    EXPECT_EQ(Last("settings_change_deal_mode")["cards"], "3");
    EXPECT_EQ(Last("settings_sound_mode")["sound_enabled"], "False");
}

} // namespace
} // namespace tavrin::cindra
