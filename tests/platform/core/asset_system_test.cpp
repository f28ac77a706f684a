/*
 * Checks how assets are found and fetched, with a loopback server as the remote side. Initialising
 * reads a built-in catalogue and the remote ones it names; LoadAssetAsync then looks up an
 * address, reads its record and downloads the pictures the record mentions. Tests change the
 * server's answers between loads and count its requests to tell a download from a stored file.
 */
#include "engine/files.h"
#include "platform/core/assets/asset_system.h"
#include "platform/core/environment/env_conf.h"
#include "platform/core/logging/capture/log_capture.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;

const std::string BuiltInBack = "Local/CardBacks/cardback_0/ThemeItemConfig.asset";

struct AssetSystemTest : test::EngineTest {
    AsyncOperationStatus Initialize(AssetSystem& assets) {
        const auto& operation = assets.InitializeAsync();
        Await(operation.GetTask());
        return operation.Status();
    }

    // The remote catalogue also claims the built-in card back and points it at "other.json". The
    // built-in entry has to win for that address to load. Doubled braces are fmt's way to write a
    // single one.
    void Publish(const std::string& record) {
        Server.On("/content/catalogue.json", 200,
                  fmt::format(R"({{"entries": {{"Winter": "themes/winter.json", "{}": "other.json"}}}})", BuiltInBack));
        Server.On("/content/themes/winter.json", 200, record);
    }

    static std::filesystem::path FileOf(const LoadedAsset& asset, const nlohmann::ordered_json& path) {
        return asset.FileUrl(path).toLocalFile().toStdString();
    }

    // The order matters: the server must exist before its URL becomes the ServerUrl of this run,
    // and the log is captured before the asset system is built.
    test::LoopbackServer Server;
    EnvConf::Scope Run{"Prod", Server.Url()};
    LogCapture Log;
    AssetSystem Assets;
};

TEST_F(AssetSystemTest, ACatalogueThatFailsIsAskedForTwiceAndLoadingGoesOn) {
    const auto catalogue = Paths().State / "catalogue.json";
    // An entry ending in ".hash" is requested as ".json", with {ServerUrl} filled in:
    // "{ServerUrl}b.hash" becomes /b.json on the loopback server.
    ReplaceFile(catalogue, R"({"entries": {"a_catalog": "{ServerUrl}a.hash", "b_catalog": "{ServerUrl}b.hash"}})");
    Server.On("/a.json", 200, R"({"entries": {}})");
    AssetSystem assets(catalogue);

    EXPECT_EQ(Initialize(assets), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Server.Requests("/a.json").size(), 1u);
    // The server has no answer set for /b.json. The first failure is a warning and the second an
    // error, yet initialising still succeeds.
    EXPECT_EQ(Server.Requests("/b.json").size(), 2u);
    EXPECT_THAT(Log.Messages(), testing::Contains("Loaded catalog: " + Server.Url("/a.json")));
    const auto failure = "Failed to load catalog: " + Server.Url("/b.json");
    EXPECT_THAT(Log.Messages(LogLevel::Warning), ElementsAre(failure + ". Loading will be retried."));
    EXPECT_THAT(Log.Messages(LogLevel::Error), ElementsAre(failure));
}

TEST_F(AssetSystemTest, ProgressCountsTheCataloguesLoadedWhileASilentOneTimesOut) {
    const auto catalogue = Paths().State / "catalogue.json";
    ReplaceFile(catalogue, R"({"entries": {"a_catalog": "{ServerUrl}a.json", "b_catalog": "{ServerUrl}b.json"}})");
    Server.On("/a.json", 200, R"({"entries": {}})");
    Server.Hang("/b.json");
    WaitsForPendingWork = false;
    AssetSystem assets(catalogue);

    const auto& operation = assets.InitializeAsync();
    EXPECT_EQ(operation.PercentComplete(), 0);
    // With one of two catalogues loaded, progress stands at 0.755 and not at one half.
    SpinUntil([&] { return operation.CatalogsLoadedCount() == 1; });
    EXPECT_FLOAT_EQ(operation.PercentComplete(), 0.755f);
    // The silent catalogue ends only by timing out, so this wait is given 10s.
    Await(operation.GetTask(), 10s);
    EXPECT_EQ(operation.Status(), AsyncOperationStatus::Succeeded);
}

TEST_F(AssetSystemTest, AMissingOrDamagedBuiltInCatalogueFailsTheOperation) {
    const auto catalogue = Paths().State / "catalogue.json";
    AssetSystem assets(catalogue);
    // The file has not been written yet, so this is the missing case; the damaged one follows on
    // the same object.
    const auto& operation = assets.InitializeAsync();
    Await(operation.GetTask());
    EXPECT_EQ(ExceptionMessage(operation.OperationException()), "Can't load Container Locator");

    ReplaceFile(catalogue, R"({"entries": 3})");
    EXPECT_EQ(Initialize(assets), AsyncOperationStatus::Failed);
}

TEST_F(AssetSystemTest, BuiltInItemsLoadByAddressAndNeverByPath) {
    Publish("{}");
    Initialize(Assets);
    const auto back = Await(Assets.LoadAssetAsync(BuiltInBack));
    EXPECT_TRUE(std::filesystem::exists(FileOf(back, back.Data.at("ItemSprite"))));
    // The record has an ItemVideo entry, but it leads to no file, so its URL is empty.
    EXPECT_TRUE(back.FileUrl(back.Data.at("ItemVideo")).isEmpty());
    EXPECT_THROW(Await(Assets.LoadAssetAsync("themes/cardback_0.json")), AssetError);
}

TEST_F(AssetSystemTest, RemotePicturesAreDownloadedOnceAndKeepTheirNames) {
    // Paths are relative to the record: from /content/themes/winter.json, "../art/hk.svg" is
    // /content/art/hk.svg. That picture is named twice, so three mentions make two files.
    Publish(R"({"Icon": "../art/hk.svg", "Faces": ["../art/hk.svg", "../art/sa.svg"]})");
    Server.On("/content/art/hk.svg", 200, "king");
    Initialize(Assets);
    // The second picture is not served yet, and one missing picture fails the whole load. The
    // first one is kept for later attempts.
    EXPECT_THROW(Await(Assets.LoadAssetAsync("Winter")), AssetError);

    Server.On("/content/art/sa.svg", 300, "choices");
    EXPECT_THROW(Await(Assets.LoadAssetAsync("Winter")), AssetError) << "the body of a 3xx is not the picture";
    Server.On("/content/art/sa.svg", 200, "ace");
    // Two loads overlap here and must share the download.
    const auto twin = Assets.LoadAssetAsync("Winter");
    Await(Assets.LoadAssetAsync("Winter"));
    EXPECT_EQ(Await(twin).Files.size(), 2u);
    // A new asset system has nothing in memory and must find the pictures on disk.
    AssetSystem nextRun;
    Initialize(nextRun);
    const auto winter = Await(nextRun.LoadAssetAsync("Winter"));

    const auto ace = FileOf(winter, winter.Data.at("Faces").at(1));
    EXPECT_EQ(ReadFile(ace), "ace");
    EXPECT_EQ(ace.filename(), "sa.svg");
    EXPECT_EQ(Server.Requests("/content/art/hk.svg").size(), 1u);
    // Three requests: one unanswered, one with the 300 and one that worked. Neither the
    // overlapping load nor the next run adds another.
    EXPECT_EQ(Server.Requests("/content/art/sa.svg").size(), 3u);
}

TEST_F(AssetSystemTest, RemoteContentReachesNeitherLocalFilesNorCode) {
    // Any path gets an answer, so the loads below cannot fail merely because something is absent.
    Server.On("*", 200, "content");
    // The records hold a local file URL, a QML file whose query makes it end in ".png", and
    // 100'000 nested arrays for the parser.
    for (const auto& record : {std::string(R"({"Icon": "file:///etc/logo.png"})"),
                               std::string(R"({"Icon": "Main.qml?.png"})"), std::string(100'000, '[')}) {
        Publish(record);
        Initialize(Assets);
        EXPECT_THROW(Await(Assets.LoadAssetAsync("Winter")), AssetError) << record.substr(0, 40);
    }

    Publish(R"({"Icon": "..%2F..%2Fescape.png", "Code": "Main.qml"})");
    const auto asset = Await(Assets.LoadAssetAsync("Winter"));
    // Normalising resolves any "..", so a name that climbed out through its encoded slashes would
    // show a different folder here. The QML entry does not stop the load but gets no URL.
    EXPECT_EQ(FileOf(asset, asset.Data.at("Icon")).lexically_normal().parent_path().parent_path(),
              Paths().State / "content");
    EXPECT_TRUE(asset.FileUrl(asset.Data.at("Code")).isEmpty());

    // The same limit holds one level up, where the catalogue itself names a local file.
    Server.On("/content/catalogue.json", 200, R"({"entries": {"Winter": "file:///etc/hostname"}})");
    Initialize(Assets);
    EXPECT_THROW(Await(Assets.LoadAssetAsync("Winter")), AssetError);
}

} // namespace
} // namespace tavrin::pelk
