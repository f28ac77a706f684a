/*
 * Tests a store of debug settings from its typed front down to the JSON file that the local
 * library keeps. Changes gather in the front storage and reach the file on Apply, while values in
 * the file become known through FetchAsync. The tests write that file behind the storage's back to
 * set the scene, and read it again to see what was written.
 */
#include "diagnostics/debug_config/android_native_debug_config_storage.h"
#include "diagnostics/debug_config/common_native_debug_config_storage.h"
#include "diagnostics/debug_config/debug_config_storage.h"
#include "diagnostics/debug_config/native_messages.h"
#include "engine/app_info.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "platform/core/logging/capture/log_capture.h"
#include "sdk/debug_config/local_debug_config_library.h"
#include "support/engine_test.h"

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DebugConfig : public test::EngineTest {
public:
    void Store(std::string_view content) const { ReplaceFile(Library.File(), content); }
    nlohmann::json Stored() const { return nlohmann::json::parse(ReadFile(Library.File()).value_or("{}")); }

    const std::vector<DebugConfigItem> OneOfEach{{"s", "text"}, {"b", true}, {"i", -5}, {"f", 0.1F}};
    LogCapture Log;
    sdk::LocalDebugConfigLibrary Library;
    AndroidNativeDebugConfigStorage Native{Library};
    DebugConfigStorage Storage{Native};
};

TEST_F(DebugConfig, KnowsOnlyFetchedKeysAndOnlyAsTheirOwnType) {
    Store(R"({"count": 5, "ratio": 2.0, "other": true})");
    Await(Storage.FetchAsync({"count", "ratio", "missing"}));
    EXPECT_EQ(Storage.GetInt("count"), 5);
    EXPECT_EQ(Storage.GetFloat("ratio"), 2);
    // The key is known as an Int; asked for as a String it gives the fallback, not "5".
    EXPECT_EQ(Storage.GetString("count", "fallback"), "fallback");
    EXPECT_FALSE(Storage.HasKey("other"));
    EXPECT_FALSE(Storage.HasKey("missing"));
}

TEST_F(DebugConfig, OneUnsupportedValueFailsTheWholeFetch) {
    for (const char* value : {"[1]", "4000000000", "null"}) {
        Store(fmt::format(R"({{"good": 1, "bad": {}}})", value));
        const auto fetch = Storage.FetchAsync({"good", "bad"});
        EXPECT_THAT([&] { fetch.Result(); }, ThrowsMessage<std::exception>(HasSubstr("Unsupported value type: ")));
        // The valid key of the same fetch stays unknown too, so a failed fetch leaves no half of
        // itself behind.
        EXPECT_FALSE(Storage.HasKey("good"));
    }
}

TEST_F(DebugConfig, TheLastChangeOfEachKeyIsWrittenOnApplyAndSurvivesAFailedOne) {
    Storage.SetInt("dropped", 1);
    Storage.Remove("dropped");
    Storage.SetInt("kept", 1);
    Storage.Remove("kept");
    Storage.SetBool("kept", true);
    EXPECT_TRUE(Stored().empty());

    Store("not JSON");
    // The failed write must keep the pending changes, as the next Apply has to write them. The 7
    // put in the file afterwards shows that a removal goes out even for a key the store did not
    // hold when it was removed.
    EXPECT_THROW(Storage.Apply(), FileError);
    Store(R"({"dropped": 7, "foreign": "x"})");
    Storage.Apply();
    EXPECT_EQ(Stored().dump(), R"({"foreign":"x","kept":true})");

    // Takes effect at once, without an Apply, and drops the foreign key as well.
    Storage.Clear();
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(Storage.HasKey("kept"));
}

TEST_F(DebugConfig, AnUnavailableStoreChangesNothing) {
    SetSetting("debugConfig", "available", false);
    Store(R"({"key": 1})");
    Storage.SetInt("local", 2);
    Await(Storage.FetchAsync({"key"}));
    Storage.Clear();
    Storage.DefineConfigForApp([](auto&) {});
    EXPECT_FALSE(Storage.HasKey("key"));
    EXPECT_TRUE(Storage.HasKey("local"));
    EXPECT_EQ(Stored().size(), 1U);
    // One for the fetch, one for Clear and one for the definition; none of them throws.
    EXPECT_EQ(Log.Messages(LogLevel::Error).size(), 3U);
}

TEST_F(DebugConfig, RegisteringMovesTheAppToTheEndAndKeepsWhatWasBuiltBeforeAFailure) {
    const std::string id(app_info::Identifier);
    // The app is already listed under its id with an old name and version; that entry gives way to
    // a new one behind 'Other'.
    Storage.SetAppsDebugConfigDefinition({{{"Old", id, "0"}, {"Other", "other", "1"}}});
    Storage.DefineConfigForApp([](AppDebugConfigDefinitionBuilder& app) {
        app.WithConfigItemKeyPrefix("p").DefineConfigItem("x", DebugConfigItemType::Int);
        // An item without a key makes the definition fail; 'p.x', added before it, is stored
        // nonetheless.
        app.DefineConfigItem([](auto& item) { item.WithDescription("of nothing"); });
    });

    EXPECT_EQ(Stored()["debug_config_storage.app_debug_config_data"],
              fmt::format(R"({{"m_DefinedApps":[{{"m_Id":"other","m_Name":"Other","m_Version":"1"}},)"
                          R"({{"m_Id":"{}","m_Name":"Cindra Solitaire","m_Version":"{}"}}]}})",
                          id, app_info::Version()));
    EXPECT_EQ(Stored()["debug_config_storage.app_debug_config_definition." + id],
              R"({"m_DebugConfigItemDefinitions":[{"m_Description":"","m_Key":"p.x","m_Type":2}]})");
    EXPECT_EQ(Await(Storage.GetAppDebugConfigDefinitionAsync(id))->DebugConfigItemDefinitions.at(0).Key, "p.x");
    EXPECT_THAT(Log.Messages(), ElementsAre("Failed to add app config"));
}

TEST_F(DebugConfig, AnUnreadableListOfAppsIsNotReplaced) {
    Store(R"({"debug_config_storage.app_debug_config_data": "{cut"})");
    // Writing a new list here would lose the apps that the cut one named.
    Storage.DefineConfigForApp([](auto&) {});
    EXPECT_EQ(Stored().dump(), R"({"debug_config_storage.app_debug_config_data":"{cut"})");
    EXPECT_THAT(Log.Messages().at(0), HasSubstr("Failed to get data for key"));
}

TEST_F(DebugConfig, BothNativeStoresGiveBackWhatWasSetAndNotWhatWasRemoved) {
    CommonNativeDebugConfigStorage common;
    // Written straight to the preferences and not through Set, so the query must leave it out.
    Preferences::Instance().SetInt("untyped", 1);
    for (auto* native : std::initializer_list<INativeDebugConfigStorage*>{&Native, &common}) {
        native->Set(OneOfEach);
        native->Set({{"gone", 1}});
        native->Remove({"gone"});
        EXPECT_EQ(Await(native->QueryAsync({"s", "gone", "b", "i", "untyped", "f"})), OneOfEach);
    }
}

TEST_F(DebugConfig, TheJsonFormsReadBackAndRefuseWhatIsNotOfItsType) {
    // A set request and a query response share one form, so what the first writes the second can
    // read.
    const auto json = NativeSetRequest{OneOfEach}.ToDtoJson();
    EXPECT_THAT(json, HasSubstr(R"({"key":"b","type":"Bool","value":"True"})"));
    EXPECT_EQ(NativeQueryResponse::FromDtoJson(json).DebugConfigItems, OneOfEach);
    EXPECT_TRUE(NativeQueryResponse::FromDtoJson("{}").DebugConfigItems.empty());
    EXPECT_EQ((NativeQueryRequest{{"a", "b"}}.ToDtoJson()), R"({"keys":["a","b"]})");

    const NativeDebugConfigItemDto refused[] = {{"k", "Long", "1"}, {"k", "Int", "1.5"}, {"k", "Bool", "yes"}};
    for (const auto& dto : refused)
        EXPECT_THROW(dto.ToDebugConfigItem(), std::invalid_argument) << dto.type;
}

} // namespace
} // namespace tavrin::pelk
