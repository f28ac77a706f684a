#include "engine/file_writer.h"
#include "engine/lifecycle.h"
#include "engine/preferences.h"
#include "engine/settings.h"
#include "engine/shader_cache.h"
#include "engine/start_error.h"
#include "sdk/journal/journal.h"
#include "support/engine_test.h"

#include <sys/stat.h>

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Stores = test::EngineTest;

TEST_F(Stores, PreferencesSurviveARestartWithTheirKinds) {
    Preferences::Instance().SetString("name", "Ann\n");
    Preferences::Instance().SetInt("wins", -3);
    Preferences::Instance().SetFloat("volume", 1);
    StopEngine();
    StartEngine();

    const auto& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetString("name"), "Ann\n");
    EXPECT_EQ(preferences.GetInt("wins"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    EXPECT_EQ(preferences.GetInt("name", 9), 9);
    EXPECT_EQ(fs::status(Paths().Data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(Paths().Data / "preferences.json").permissions(), fs::perms(0600));
}

TEST_F(Stores, TheFoldersAreShutToOthersAtEveryStart) {
    StopEngine();
    for (const auto& folder : {Paths().Data, Paths().State})
        fs::permissions(folder, fs::perms(0755));
    StartEngine();
    for (const auto& folder : {Paths().Data, Paths().State})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
}

TEST_F(Stores, DamagedPreferencesAreSetAside) {
    StopEngine();
    ReplaceFile(Paths().Data / "preferences.json", R"({"wins": 3)");
    StartEngine();
    EXPECT_FALSE(Preferences::Instance().HasKey("wins"));
    EXPECT_EQ(ReadFile(Paths().Data / "preferences.json.damaged"), R"({"wins": 3)");
}

TEST_F(Stores, AStoredNumberBeyondItsKindReadsAsNone) {
    StopEngine();
    ReplaceFile(Paths().Data / "preferences.json",
                R"({"huge": 1e300, "small": -1e300, "long": 4294967304, "unsigned": 18446744073709551615,
                    "low": -2147483649, "fine": 2.5, "top": 2147483647})");
    StartEngine();
    const auto& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetFloat("huge", 7), 7);
    EXPECT_EQ(preferences.GetFloat("small", 7), 7);
    EXPECT_EQ(preferences.GetInt("long", 7), 7);
    EXPECT_EQ(preferences.GetInt("unsigned", 7), 7);
    EXPECT_EQ(preferences.GetInt("low", 7), 7);
    EXPECT_EQ(preferences.GetFloat("fine"), 2.5F);
    EXPECT_EQ(preferences.GetInt("top"), 2147483647);
}

TEST_F(Stores, ABadSettingsFileStopsTheStartAndIsNamed) {
    StopEngine();
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "must hold an object"},
        {R"({"sever": {}})", "\"sever\""},
        {R"({"server": {"uri": ""}})", "\"server.uri\""},
        {R"({"server": {"url": 3}})", "\"server.url\" must be of type string"},
    };
    for (const auto& [content, complaint] : cases) {
        ReplaceFile(Paths().Config / "settings.json", content);
        try {
            StartEngine();
            FAIL() << content;
        } catch (const StartError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("settings.json"), HasSubstr(complaint)));
            EXPECT_EQ(error.ExitCode, 2);
        }
    }
}

TEST_F(Stores, AFailedWriteIsReportedAndASealedFolderTakesNone) {
    auto& writer = FileWriter::Instance();
    Await(writer.Write(Paths().Data / "file", "old"));
    EXPECT_THROW(Await(writer.Write(Paths().Data / "file/below", "new")), FileError);

    writer.Seal(Paths().Data);
    Await(writer.Write(Paths().Data / "file", "new"));
    Await(writer.Write(Paths().State / "file", "new"));
    EXPECT_EQ(ReadFile(Paths().Data / "file"), "old");
    EXPECT_EQ(ReadFile(Paths().State / "file"), "new");
}

TEST_F(Stores, AJournalKeepsItsOrderAndItsSizeInBounds) {
    const sdk::Journal journal("calls");
    for (int call = 0; call < 5; ++call)
        journal.Append({{"call", call}, {"filler", std::string(1 << 20, 'x')}});
    const auto entries = ReadJournal("calls");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["call"], 3);
    EXPECT_EQ(entries[1]["call"], 4);
}

TEST_F(Stores, AnEntryThatMayBeLostLeavesTheLastRoomOfTheDiskFree) {
    auto& writer = FileWriter::Instance();
    const auto file = Paths().State / "log";
    writer.AppendIfRoom(file, "kept\n", 1 << 20, 0);
    writer.AppendIfRoom(file, "dropped\n", 1 << 20, UINTMAX_MAX / 2);
    writer.AppendIfRoom(file, "kept again\n", 1 << 20, 0);
    Settle();
    EXPECT_EQ(ReadFile(file), "kept\nkept again\n");
}

TEST_F(Stores, PreferencesThatCouldNotBeWrittenAreWrittenAtTheNextSave) {
    const auto file = Paths().Data / "preferences.json";
    fs::create_directory(file); // stands in the way of the new file
    Preferences::Instance().SetString("name", "Ann");
    Settle();
    fs::remove(file);
    Lifecycle::Instance().SetWindowFocused(false); // no change since, but losing the focus saves
    Settle();
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("Ann"));

    fs::remove(file);
    fs::create_directory(file);
    Preferences::Instance().SetString("name", "Bea");
    Settle();
    fs::remove(file);
    StopEngine(); // and so does quitting
    StartEngine();
    EXPECT_EQ(Preferences::Instance().GetString("name"), "Bea");
}

TEST(ShaderCache, IsTurnedOffForARunOnlyWhenItsDiskHasTooLittleRoom) {
    const QTemporaryDir cache;
    const auto keep = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<std::string, std::optional<std::string>>(name, value ? std::optional(value) : std::nullopt);
    };
    const std::array saved{keep("XDG_CACHE_HOME"), keep("MESA_SHADER_CACHE_DIR"), keep("MESA_SHADER_CACHE_DISABLE"),
                           keep("MESA_GLSL_CACHE_DISABLE")};
    for (const auto& [name, value] : saved)
        unsetenv(name.c_str());
    setenv("XDG_CACHE_HOME", (cache.path() + "/not-made-yet").toLocal8Bit(), 1);

    EXPECT_EQ(KeepShaderCacheOffAFullDisk(0), std::nullopt);
    EXPECT_EQ(std::getenv("MESA_SHADER_CACHE_DISABLE"), nullptr);

    // An index with holes gets its blocks, and holds what it held.
    const auto index = fs::path(cache.path().toStdString()) / "not-made-yet/mesa_shader_cache/index";
    fs::create_directories(index.parent_path());
    ReplaceFile(index, "key");
    fs::resize_file(index, 1 << 20);
    EXPECT_EQ(KeepShaderCacheOffAFullDisk(0), std::nullopt);
    struct stat status {};
    ASSERT_EQ(stat(index.c_str(), &status), 0);
    EXPECT_GE(status.st_blocks * 512, status.st_size);
    EXPECT_EQ(ReadFile(index)->substr(0, 4), std::string("key\0", 4));
    EXPECT_EQ(fs::file_size(index), 1u << 20);

    const auto notice = KeepShaderCacheOffAFullDisk(UINTMAX_MAX);
    ASSERT_TRUE(notice);
    EXPECT_THAT(*notice, HasSubstr(cache.path().toStdString() + "/not-made-yet"));
    EXPECT_STREQ(std::getenv("MESA_SHADER_CACHE_DISABLE"), "true");

    // The user's own choice stands, and so does the folder that the user gives the cache.
    setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
    EXPECT_EQ(KeepShaderCacheOffAFullDisk(UINTMAX_MAX), std::nullopt);
    EXPECT_STREQ(std::getenv("MESA_SHADER_CACHE_DISABLE"), "false");
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    setenv("MESA_SHADER_CACHE_DIR", "/elsewhere", 1);
    EXPECT_EQ(ShaderCacheFolder(), "/elsewhere");

    // An index that the driver makes in this run, as on the first start, gets its blocks once the driver is up; one
    // of a cache that is off is left alone.
    const auto later = fs::path(cache.path().toStdString()) / "later";
    setenv("MESA_SHADER_CACHE_DIR", later.c_str(), 1);
    fs::create_directories(later / "mesa_shader_cache");
    const auto made = later / "mesa_shader_cache/index";
    const auto holes = [&made] {
        struct stat made_status {};
        EXPECT_EQ(stat(made.c_str(), &made_status), 0);
        return made_status.st_blocks * 512 < made_status.st_size;
    };
    ReplaceFile(made, "");
    fs::resize_file(made, 1 << 20);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    EXPECT_EQ(FillShaderCacheHoles(), std::nullopt);
    EXPECT_TRUE(holes());
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    EXPECT_EQ(FillShaderCacheHoles(), std::nullopt);
    EXPECT_FALSE(holes());

    for (const auto& [name, value] : saved)
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

TEST_F(Stores, QuittingLosesTheFocusFirstAndWaitsForWhatThatWrites) {
    std::vector<std::string> trace;
    auto* lifecycle = &Lifecycle::Instance();
    const auto save = Paths().Data / "save";
    QObject::connect(lifecycle, &Lifecycle::OnFocusChanged, [&](bool focused) {
        trace.push_back(focused ? "focus" : "blur");
        FileWriter::Instance().Write(save, "saved");
    });
    QObject::connect(lifecycle, &Lifecycle::OnPauseChanged, [&](bool on) { trace.push_back(on ? "pause" : "resume"); });
    QObject::connect(lifecycle, &Lifecycle::OnQuit, [&] { trace.push_back("quit"); });
    QObject::connect(lifecycle, &Lifecycle::OnEnded, [&] { trace.push_back(ReadFile(save).value_or("lost")); });

    StopEngine();
    EXPECT_THAT(trace, ElementsAre("blur", "pause", "quit", "saved"));
}

TEST_F(Stores, GameTimeStandsStillUntilBothWindowAndCoverGiveTheFocusBack) {
    auto& lifecycle = Lifecycle::Instance();
    lifecycle.SetCovered(true);
    lifecycle.SetWindowFocused(false);
    lifecycle.SetCovered(false);
    Step(1s);
    EXPECT_EQ(Clock::Instance().GameTime(), 0s);
    lifecycle.SetWindowFocused(true);
    Step(1s);
    EXPECT_GE(Clock::Instance().GameTime(), 1s);
}

} // namespace
} // namespace tavrin
