/*
 * Checks how the texts of a remote fetch turn into RemoteConfigSettings and user data, and how
 * much a bad value costs. Fetch completes the given values with the registered defaults and hands
 * them to ApplyFetchedValues, the way a full answer would arrive. Settings lives through all the
 * fetches of a test, so a test can first store a good promotion and then see whether a bad one
 * disturbs it.
 */
#include "game/core/records/game_user_data.h"
#include "game/core/remote_config/fetched_values.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

// Only the first two variations can be picked for `result`. The one with weight 0 and the one for
// iOS must never appear; with 900 of the total weight of 906, the latter would show up almost at
// once if the platform were ignored.
constexpr char Promotion[] = R"({"config_id":7,"advertising_points":[{"id":"result","ads_variations":[
    {"id":"a.one","weight":1,"platform":"Android","link":"https://a.example"},
    {"id":"b.one","weight":5,"platform":"Android"},
    {"id":"never","weight":0,"platform":"Android"},
    {"id":"other","weight":900,"platform":"iOS"}]}]})";

struct RemoteConfig : test::EngineTest {
    void Fetch(std::map<std::string, std::string> values) {
        const auto defaults = MakeRemoteConfigDefaults();
        // try_emplace keeps what the test gave and fills in only the missing keys. Defaults of
        // different types all become text here, as fetched values are text.
        for (const auto& [key, value] : defaults)
            values.try_emplace(key, std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
        ApplyFetchedValues([&](const std::string& key) { return values[key]; }, defaults, Settings, UserData);
    }

    RemoteConfigSettings Settings;
    GameUserData UserData;
};

TEST_F(RemoteConfig, RegisteredDefaultsReplaceTheBuiltInValues) {
    // There are two layers of defaults: those in a fresh RemoteConfigSettings (3 and 60) and the
    // registered ones (4 and 30), which take over with the first fetch, even if it brings nothing
    // new.
    const RemoteConfigSettings builtIn;
    EXPECT_EQ(std::pair(builtIn.GamesToStartShowWinMenu, builtIn.AdsTimeoutInterstitial), std::pair(3, 60));
    for (const auto& text : {builtIn.AdsPoints, builtIn.ScoreData, builtIn.UpdateConfig})
        EXPECT_TRUE(nlohmann::json::accept(text));

    Fetch({});
    EXPECT_EQ(std::pair(Settings.GamesToStartShowWinMenu, Settings.AdsTimeoutInterstitial), std::pair(4, 30));
    // A registered default may also be empty and then replaces a built-in text; the promotion, in
    // contrast, keeps its built-in value.
    EXPECT_EQ(Settings.AdsPoints, "");
    EXPECT_EQ(Settings.ScoreData, builtIn.ScoreData);
    EXPECT_EQ(Settings.CrossPromoConfig.config_id, builtIn.CrossPromoConfig.config_id);
}

TEST_F(RemoteConfig, ServerValuesWinWhereTheyParse) {
    // Flags are read without regard to case, and numbers may have spaces and a sign around them.
    // `15s` is no number, so the registered 30 is used.
    Fetch({{"dynamic_complexity_enabled", "OFF"},
           {"auto_hint_timeout", " +15 "},
           {"ads_timeout_interstitial", "15s"},
           {"daily_hints_income", "8"},
           {"user_split", "B"},
           {"deck_data", "{}"},
           {"cross_promo", Promotion}});
    EXPECT_FALSE(Settings.DynamicComplexityEnabled);
    EXPECT_EQ(Settings.AutoHintTimeout, 15);
    EXPECT_EQ(Settings.AdsTimeoutInterstitial, 30);
    EXPECT_EQ(std::pair(Settings.DailyHintsIncome, Settings.HintsRewardCount), std::pair(8, 3));
    EXPECT_EQ(Settings.DeckData, "{}");
    EXPECT_EQ(Settings.CrossPromoConfig.config_id, 7);
    EXPECT_EQ(UserData.UserSplit, "B");
}

TEST_F(RemoteConfig, ABadFlagCostsTheFetchAndABadPromotionOnlyItself) {
    EXPECT_THROW(Fetch({{"dynamic_complexity_enabled", "maybe"}, {"auto_hint_timeout", "15"}, {"user_split", "B"}}),
                 RemoteFlagError);
    // The bad flag stops the fetch before anything is stored, so the valid timeout and split next
    // to it are lost as well.
    EXPECT_EQ(Settings.AutoHintTimeout, 10);
    EXPECT_EQ(UserData.UserSplit, "");

    Fetch({{"cross_promo", Promotion}});
    // This fetch throws too, but only after the other values are in place: the timeout becomes 15
    // and the earlier promotion with id 7 remains.
    EXPECT_ANY_THROW(Fetch({{"cross_promo", "{"}, {"auto_hint_timeout", "15"}}));
    EXPECT_EQ(Settings.AutoHintTimeout, 15);
    EXPECT_EQ(Settings.CrossPromoConfig.config_id, 7);
}

TEST_F(RemoteConfig, AValueThatDoesNotParseGivesItsDefaultOfWhateverKind) {
    const auto defaults = MakeRemoteConfigDefaults();
    const auto reading = [](std::string text) { return [text](const std::string&) { return text; }; };
    // Each text is read once as a flag and once as a number, whatever type its default has. A
    // default of true counts as 1 and one of 10 as true. `fALSE` is a valid flag but no number, so
    // the number comes from the default and is 1.
    const std::tuple<std::string, std::string, bool, int> cases[] = {
        {"dynamic_complexity_enabled", "maybe", true, 1},
        {"first_session_ads_enabled", "maybe", true, 1},
        {"first_session_ads_enabled", "fALSE", false, 1},
        {"auto_hint_timeout", "maybe", true, 10},
    };
    for (const auto& [key, text, flag, number] : cases) {
        EXPECT_EQ(GetRemoteConfigBoolValue(reading(text), key, defaults), flag) << key << text;
        EXPECT_EQ(GetRemoteConfigIntValue(reading(text), key, defaults), number) << key << text;
    }
    // The default of this key is a text that gives no number either, so nothing is left to fall
    // back on.
    EXPECT_THROW(GetRemoteConfigIntValue(reading("x"), "user_split", defaults), std::invalid_argument);
}

TEST_F(RemoteConfig, APromotionWithANumberThatNoIntHoldsExactlyOrANegativeWeightIsRefused) {
    // Stores a good promotion first; every refusal below must leave it untouched.
    Fetch({{"cross_promo", Promotion}});
    // Doubled braces are literal ones for fmt, so the weight is the only thing filled in. The id
    // of 8 would show in Settings if such a promotion were accepted.
    const auto withVariation = [](std::string_view weight) {
        return fmt::format(R"({{"config_id":8,"advertising_points":[{{"id":"result","ads_variations":[
            {{"id":"a.one","weight":1,"platform":"Android"}},{{"id":"b.one","weight":{},"platform":"Android"}}]}}]}})",
                           weight);
    };
    // 4294967304 is 2^32 + 8, which a cast to 32 bits would take for 8.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"config_id":1e12})", "config_id"}, {R"({"config_id":4294967304})", "config_id"},
        {withVariation("1e12"), "weight"},      {withVariation("-2147483649"), "weight"},
        {withVariation("0.5"), "weight"},       {withVariation("true"), "weight"},
        {withVariation("-1"), "weight"},
    };
    for (const auto& [text, field] : refused) {
        // Written out, not as EXPECT_THROW, because the message has to name the offending field in
        // quotes. An exception of another type leaves the test and fails it.
        try {
            Fetch({{"cross_promo", text}});
            ADD_FAILURE() << text;
        } catch (const std::out_of_range& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr('"' + field + '"')) << text;
        }
        EXPECT_EQ(Settings.CrossPromoConfig.config_id, 7) << text;
        EXPECT_EQ(Settings.CrossPromoConfig.advertising_points.at(0).ads_variations.at(1).weight, 5) << text;
    }

    // The largest int is still accepted as a weight, and the smallest as an id: only weights must
    // not be negative.
    Fetch({{"cross_promo", withVariation("2147483647")}});
    EXPECT_EQ(Settings.CrossPromoConfig.advertising_points.at(0).ads_variations.at(1).weight, 2147483647);
    EXPECT_EQ(CrossPromoConfig::Parse(R"({"config_id":-2147483648})").config_id, std::numeric_limits<int>::min());
}

TEST_F(RemoteConfig, OnlyEligibleCreativesArePicked) {
    const auto config = CrossPromoConfig::Parse(Promotion);
    std::set<std::string> picked;
    // With weights 1 and 5, a hundred draws miss `a.one` with a chance of (5/6)^100, about one in
    // 80 million.
    for (int i = 0; i < 100; ++i)
        picked.insert(config.GetCrossPromoForPoint("result").value().id);
    EXPECT_THAT(picked, testing::ElementsAre("a.one", "b.one"));
    // The second argument excludes ids. With both candidates excluded the result is empty, as it
    // is for an unknown point.
    EXPECT_FALSE(config.GetCrossPromoForPoint("result", picked));
    EXPECT_FALSE(config.GetCrossPromoForPoint("banner"));
    EXPECT_EQ(config.GetCrossPromoVariation("result", "a.one").value().link, "https://a.example");
    EXPECT_FALSE(config.GetCrossPromoVariation("result", "c.one"));
}

} // namespace
} // namespace tavrin::cindra
