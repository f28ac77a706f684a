/*
 * Checks what the engine keeps on disk, the order in which it quits, and the guard around the
 * graphics driver's shader cache. The Stores tests run inside a started engine; to show what a
 * start makes of a file or folder, they stop the engine, change the disk and start it again.
 * Writes made through the engine finish in the background, so a test awaits or settles them before
 * it reads the file. The ShaderCache tests need no engine and steer the driver through environment
 * variables, which are process-wide, so each begins with a DriverVariables that puts them back at
 * its end.
 */
#include "engine/file_writer.h"
#include "engine/lifecycle.h"
#include "engine/preferences.h"
#include "engine/settings.h"
#include "engine/shader_cache.h"
#include "engine/start_error.h"
#include "sdk/journal/journal.h"
#include "support/engine_test.h"

#include <pwd.h>
#include <sched.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Stores = test::EngineTest;

TEST_F(Stores, PreferencesSurviveARestartWithTheirKinds) {
    Preferences::Instance().SetString("name", "Ann\n");
    Preferences::Instance().SetInt("wins", -3);
    // A float without a fraction is the delicate kind: JSON has one number type, so GetFloat has
    // to accept a plain 1 as well.
    Preferences::Instance().SetFloat("volume", 1);
    StopEngine();
    StartEngine();

    const auto& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetString("name"), "Ann\n");
    EXPECT_EQ(preferences.GetInt("wins"), -3);
    EXPECT_EQ(preferences.GetFloat("volume"), 1);
    // The key exists but holds a string, so the caller's fallback 9 comes back rather than a
    // converted value.
    EXPECT_EQ(preferences.GetInt("name", 9), 9);
    EXPECT_EQ(fs::status(Paths().Data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(Paths().Data / "preferences.json").permissions(), fs::perms(0600));
}

TEST_F(Stores, TheFoldersAreShutToOthersAtEveryStart) {
    StopEngine();
    // The folders exist already, so setting the mode only when making them would not pass: the
    // start has to tighten what it finds.
    for (const auto& folder : {Paths().Data, Paths().State})
        fs::permissions(folder, fs::perms(0755));
    StartEngine();
    for (const auto& folder : {Paths().Data, Paths().State})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
}

TEST_F(Stores, DamagedPreferencesAreSetAside) {
    StopEngine();
    // The closing brace is missing, so the text does not parse. Nothing is salvaged from it, not
    // even the readable "wins", but the bytes are kept under another name.
    ReplaceFile(Paths().Data / "preferences.json", R"({"wins": 3)");
    StartEngine();
    EXPECT_FALSE(Preferences::Instance().HasKey("wins"));
    EXPECT_EQ(ReadFile(Paths().Data / "preferences.json.damaged"), R"({"wins": 3)");
}

TEST_F(Stores, AStoredNumberBeyondItsKindReadsAsNone) {
    StopEngine();
    // Each bad number would turn into something plausible if it were merely cast: 4294967304 is
    // 2^32 + 8 and would wrap to 8, 2^64 - 1 to -1, and -2147483649 to 2147483647. The fallback 7
    // differs from all of these. 1e300 lies far beyond the largest float, about 3.4e38, while
    // "top" is the largest 32-bit int and must still be read.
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
    // Pairs a file's content with what the message must say about it: broken syntax, a wrong
    // outermost type, an unknown section, an unknown key named by its dotted path, and a value of
    // the wrong type.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {"[]", "must hold an object"},
        {R"({"sever": {}})", "\"sever\""},
        {R"({"server": {"uri": ""}})", "\"server.uri\""},
        {R"({"server": {"url": 3}})", "\"server.url\" must be of type string"},
    };
    for (const auto& [content, complaint] : cases) {
        // A start that threw leaves no engine to stop, so the next round replaces the file and
        // starts again directly.
        ReplaceFile(Paths().Config / "settings.json", content);
        try {
            StartEngine();
            // FAIL returns from the test, so the first content that lets the engine start ends the
            // loop.
            FAIL() << content;
        } catch (const StartError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(HasSubstr("settings.json"), HasSubstr(complaint)));
            EXPECT_EQ(error.ExitCode, 2);
        }
    }
}

TEST_F(Stores, AFailedWriteIsReportedAndASealedFolderTakesNone) {
    auto& writer = FileWriter::Instance();
    // Has to be finished first: the next write fails because "file" is by then a regular file and
    // cannot serve as a folder.
    Await(writer.Write(Paths().Data / "file", "old"));
    EXPECT_THROW(Await(writer.Write(Paths().Data / "file/below", "new")), FileError);

    writer.Seal(Paths().Data);
    // A write into the sealed folder ends without an error and leaves the old content; the State
    // folder, not sealed, still takes its write.
    Await(writer.Write(Paths().Data / "file", "new"));
    Await(writer.Write(Paths().State / "file", "new"));
    EXPECT_EQ(ReadFile(Paths().Data / "file"), "old");
    EXPECT_EQ(ReadFile(Paths().State / "file"), "new");
}

TEST_F(Stores, AJournalKeepsItsOrderAndItsSizeInBounds) {
    const sdk::Journal journal("calls");
    // Each entry is a little over 1 MiB, so five of them cannot all stay; the last two do, the
    // older one first.
    for (int call = 0; call < 5; ++call)
        journal.Append({{"call", call}, {"filler", std::string(1 << 20, 'x')}});
    const auto entries = ReadJournal("calls");
    // An assertion, since the lines below index both entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["call"], 3);
    EXPECT_EQ(entries[1]["call"], 4);
}

TEST_F(Stores, AnEntryThatMayBeLostLeavesTheLastRoomOfTheDiskFree) {
    auto& writer = FileWriter::Instance();
    const auto file = Paths().State / "log";
    writer.AppendIfRoom(file, "kept\n", 1 << 20, 0);
    // The last argument is the room that must stay free on the disk. No disk has this much, so the
    // entry is dropped without an error, while a demand of 0 is met by any disk. The entry after
    // it shows that a drop does not block later ones.
    writer.AppendIfRoom(file, "dropped\n", 1 << 20, UINTMAX_MAX / 2);
    writer.AppendIfRoom(file, "kept again\n", 1 << 20, 0);
    Settle();
    EXPECT_EQ(ReadFile(file), "kept\nkept again\n");
}

// A power cut may keep any start of the last entry; only that entry is lost, and the file is whole lines again.
TEST_F(Stores, AnEntryCutShortIsDroppedBeforeTheNextIsAppended) {
    const std::string longEntry(5000, 'x'); // longer than a disk block
    // Pairs what the file holds with what must remain of it. In the third case the last line break
    // lies 5000 bytes before the end, so a search through just the last 4096 bytes would miss it.
    // In the fourth there is no line break, so everything goes; the fifth is whole already and
    // stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"a\":1}\n{\"b\":", "{\"a\":1}\n"},
        {"{\"a\":1}\n" + longEntry, "{\"a\":1}\n"},
        {longEntry + "\n" + longEntry, longEntry + "\n"},
        {"{\"cut", ""},
        {"{\"a\":1}\n", "{\"a\":1}\n"},
    };
    auto& writer = FileWriter::Instance();
    const auto file = Paths().State / "journals" / "log.jsonl";
    for (const auto& [before, kept] : cases) {
        ReplaceFile(file, before);
        // The limit of 1 MiB is far above the longest case, about 10,000 bytes, so no file goes
        // aside in this loop.
        writer.AppendIfRoom(file, "{\"c\":3}\n", 1 << 20, 0);
        Settle();
        EXPECT_EQ(ReadFile(file), kept + "{\"c\":3}\n") << before.substr(0, 20);
    }

    // A journal that goes aside as it would outgrow its limit goes without the entry cut short.
    ReplaceFile(file, "{\"a\":1}\n" + longEntry);
    // The whole entry that is left takes 8 bytes and the new one 8 more, 16 against a limit of 10,
    // so the old file moves aside and the new entry starts a fresh one.
    writer.AppendIfRoom(file, "{\"c\":3}\n", 10, 0);
    Settle();
    // The += adds to the file name without a separator, giving log.jsonl.old, and works on a
    // temporary copy, so `file` is unchanged.
    EXPECT_EQ(ReadFile(fs::path(file) += ".old"), "{\"a\":1}\n");
    EXPECT_EQ(ReadFile(file), "{\"c\":3}\n");
}

TEST_F(Stores, PreferencesThatCouldNotBeWrittenAreWrittenAtTheNextSave) {
    const auto file = Paths().Data / "preferences.json";
    fs::create_directory(file); // stands in the way of the new file
    Preferences::Instance().SetString("name", "Ann");
    // Lets the write run into the folder and fail. Were the folder removed sooner, the write could
    // still succeed and the test would show nothing.
    Settle();
    fs::remove(file);
    Lifecycle::Instance().SetWindowFocused(false); // no change since, but losing the focus saves
    Settle();
    EXPECT_THAT(ReadFile(file).value_or(""), HasSubstr("Ann"));

    // The first round left a proper file here; it makes way for the folder so that the next write
    // fails too.
    fs::remove(file);
    fs::create_directory(file);
    Preferences::Instance().SetString("name", "Bea");
    Settle();
    fs::remove(file);
    StopEngine(); // and so does quitting
    StartEngine();
    EXPECT_EQ(Preferences::Instance().GetString("name"), "Bea");
}

// Clears the variables that tell the driver where its shader cache is and whether it is off, and puts back what the
// run had.
class DriverVariables {
public:
    DriverVariables() {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // Copies the text, as the pointer from getenv may not outlast a later change. An empty
            // optional means not set, which the driver treats differently from set but empty.
            m_Saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    DriverVariables(const DriverVariables&) = delete;
    DriverVariables& operator=(const DriverVariables&) = delete;
    ~DriverVariables() {
        for (const auto& [name, value] : m_Saved)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    /// Sets each variable of the case that has a value, and clears the others.
    void Set(const std::map<std::string, std::string>& variables) const {
        // A key that is not among Names is ignored.
        for (const char* name : Names)
            variables.contains(name) ? setenv(name, variables.at(name).c_str(), 1) : unsetenv(name);
    }

private:
    // Has to list every variable that a test here changes; one left out would keep its new value
    // for the tests that follow.
    static constexpr std::array Names{"MESA_SHADER_CACHE_DIR",     "MESA_GLSL_CACHE_DIR",     "XDG_CACHE_HOME",
                                      "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE", "HOME"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_Saved;
};

// st_blocks counts units of 512 bytes whatever the disk's own block size. A file of 1 MiB with 8
// such units has 4096 bytes allocated against a size of 1048576, so it has holes.
bool HasHoles(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_blocks * 512 < status.st_size;
}

TEST(ShaderCache, IsLookedForWhereTheDriverKeepsIt) {
    const DriverVariables variables;
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account);
    // The rows climb in precedence: the account's home folder, XDG_CACHE_HOME,
    // MESA_GLSL_CACHE_DIR, MESA_SHADER_CACHE_DIR. HOME does not count, as the first row shows: the
    // home comes from the account database. An empty variable still wins over those below it, so
    // it does not fall through to the next.
    const std::pair<std::map<std::string, std::string>, std::optional<fs::path>> cases[] = {
        {{{"HOME", "/roomy"}}, fs::path(account->pw_dir) / ".cache"},
        {{{"XDG_CACHE_HOME", "/x"}, {"HOME", "/roomy"}}, "/x"},
        {{{"MESA_GLSL_CACHE_DIR", "/g"}, {"XDG_CACHE_HOME", "/x"}}, "/g"},
        {{{"MESA_SHADER_CACHE_DIR", "/s"}, {"MESA_GLSL_CACHE_DIR", "/g"}, {"XDG_CACHE_HOME", "/x"}}, "/s"},
        // An empty folder is one that the driver cannot make, so it keeps no cache.
        {{{"XDG_CACHE_HOME", ""}}, std::nullopt},
        {{{"MESA_SHADER_CACHE_DIR", ""}, {"XDG_CACHE_HOME", "/x"}}, std::nullopt},
    };
    for (const auto& [set, folder] : cases) {
        variables.Set(set);
        EXPECT_EQ(ShaderCacheFolder(), folder) << testing::PrintToString(set);
    }
}

TEST(ShaderCache, IsTurnedOffOnAFullDiskUnlessTheDriverReadsItsSwitchAsOff) {
    const DriverVariables variables;
    const QTemporaryDir cache;
    // The folder does not exist, so the room has to be measured for a place that is yet to be
    // made.
    const std::string folder = cache.path().toStdString() + "/not-made-yet";
    using Switches = std::map<std::string, std::string>;
    // The flag tells whether the guard has to step in, which it does unless the driver's own
    // switch already keeps the cache off. The switch counts as on for whole words in any case, so
    // " true" and "truer" do not count.
    const std::pair<Switches, bool> cases[] = {
        {{}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", "false"}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", "0"}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", ""}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", "no"}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", "off"}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", " true"}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", "truer"}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", "true"}}, false},
        {{{"MESA_SHADER_CACHE_DISABLE", "TRUE"}}, false},
        {{{"MESA_SHADER_CACHE_DISABLE", "1"}}, false},
        {{{"MESA_SHADER_CACHE_DISABLE", "Yes"}}, false},
        {{{"MESA_SHADER_CACHE_DISABLE", "y"}}, false},
        {{{"MESA_SHADER_CACHE_DISABLE", "T"}}, false},
        {{{"MESA_GLSL_CACHE_DISABLE", "true"}}, false},
        {{{"MESA_GLSL_CACHE_DISABLE", "false"}}, true},
        // The older switch is read only while the newer one is not set at all.
        {{{"MESA_SHADER_CACHE_DISABLE", ""}, {"MESA_GLSL_CACHE_DISABLE", "true"}}, true},
        {{{"MESA_SHADER_CACHE_DISABLE", "false"}, {"MESA_GLSL_CACHE_DISABLE", "1"}}, true},
    };
    // Taken by value because the cache folder is added to the set; `before` and `described` keep
    // the case as it is listed.
    for (auto [set, guarded] : cases) {
        const auto described = testing::PrintToString(set);
        const auto before = set;
        set["XDG_CACHE_HOME"] = folder;
        variables.Set(set);
        // Demands more room than any disk has, so the outcome depends on the switches alone.
        const auto notice = KeepShaderCacheOffAFullDisk(UINTMAX_MAX);
        EXPECT_EQ(notice.has_value(), guarded) << described;
        if (guarded) {
            EXPECT_THAT(notice.value_or(""), testing::StartsWith("Only ")) << described;
            EXPECT_THAT(notice.value_or(""), HasSubstr(folder)) << described;
            EXPECT_STREQ(std::getenv("MESA_SHADER_CACHE_DISABLE"), "true") << described;
        } else {
            // With the cache off already, the guard must leave the newer switch exactly as it was.
            // The "(unset)" text tells a missing variable from an empty one.
            const char* now = std::getenv("MESA_SHADER_CACHE_DISABLE");
            const auto was = before.find("MESA_SHADER_CACHE_DISABLE");
            EXPECT_EQ(was == before.end() ? "(unset)" : was->second, now ? now : "(unset)") << described;
        }
    }
}

TEST(ShaderCache, ARelativeFolderIsMeasuredInTheWorkingFolderAndRoomThatCannotBeIsNotTrusted) {
    const DriverVariables variables;
    const auto working = fs::current_path();
    const QTemporaryDir cache;
    const fs::path folder = cache.path().toStdString();
    fs::create_directory(folder / "gone");
    const std::pair<fs::path, std::string> cases[] = {
        {folder, "Only "},
        // Where the working folder has been removed, nothing can say how much room the driver has.
        {folder / "gone", "The free room on the disk of newdir cannot be measured"},
    };
    for (const auto& [at, notice] : cases) {
        fs::current_path(at);
        // Linux lets a process remove the folder it stands in; a relative path then leads nowhere.
        if (at.filename() == "gone")
            fs::remove(at);
        setenv("XDG_CACHE_HOME", "newdir", 1);
        // The round before left the switch at "true", which would keep the guard from acting in
        // this one.
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        const auto said = KeepShaderCacheOffAFullDisk(UINTMAX_MAX);
        // Goes back before anything is checked, so neither a failed check nor the removal of the
        // temporary folder finds the process still in there.
        fs::current_path(working);
        EXPECT_THAT(said.value_or("(nothing)"), testing::StartsWith(notice)) << at;
        EXPECT_STREQ(std::getenv("MESA_SHADER_CACHE_DISABLE"), "true") << at;
    }
    // Measuring must not create the folder.
    EXPECT_FALSE(fs::exists(folder / "newdir"));
}

TEST(ShaderCache, GivesTheDriversIndexItsBlocksWhenThereIsRoom) {
    const DriverVariables variables;
    const QTemporaryDir cache;
    const fs::path folder = cache.path().toStdString();
    setenv("XDG_CACHE_HOME", (folder / "not-made-yet").c_str(), 1);
    EXPECT_EQ(KeepShaderCacheOffAFullDisk(0), std::nullopt);
    EXPECT_EQ(std::getenv("MESA_SHADER_CACHE_DISABLE"), nullptr);

    // An index with holes gets its blocks, and holds what it held.
    const auto index = folder / "not-made-yet/mesa_shader_cache/index";
    fs::create_directories(index.parent_path());
    ReplaceFile(index, "key");
    // Growing the file past its three bytes adds zeros that take no blocks, which makes the hole.
    fs::resize_file(index, 1 << 20);
    EXPECT_EQ(KeepShaderCacheOffAFullDisk(0), std::nullopt);
    EXPECT_FALSE(HasHoles(index));
    // The length is given because the string would otherwise end at the zero byte, which here is
    // the first byte of the former hole.
    EXPECT_EQ(ReadFile(index)->substr(0, 4), std::string("key\0", 4));
    EXPECT_EQ(fs::file_size(index), 1u << 20);

    // An index that the driver makes in this run, as on the first start, gets its blocks once the driver is up; one
    // of a cache that is off is left alone.
    const auto later = folder / "later";
    // Takes precedence over XDG_CACHE_HOME, which is still set, so the calls below look at this
    // second cache.
    setenv("MESA_SHADER_CACHE_DIR", later.c_str(), 1);
    const auto made = later / "mesa_shader_cache/index";
    fs::create_directories(made.parent_path());
    ReplaceFile(made, "");
    fs::resize_file(made, 1 << 20);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    EXPECT_EQ(FillShaderCacheHoles(), std::nullopt);
    EXPECT_TRUE(HasHoles(made));
    setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
    EXPECT_EQ(FillShaderCacheHoles(), std::nullopt);
    EXPECT_FALSE(HasHoles(made));
}

// Runs `step` in a child process with a mount namespace of its own, on a disk that cannot allocate a file's blocks
// ahead, and returns what it printed; none where the system lets the test mount no disk.
std::optional<std::string> OnADiskWithoutAllocation(const fs::path& folder, const std::function<std::string()>& step) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    // The new namespace and the mount belong to the child alone and vanish with it; the test
    // process keeps its own view of the disks.
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        const auto map = [](const char* file, const std::string& line) {
            const int to = open(file, O_WRONLY);
            const bool written = to >= 0 && write(to, line.data(), line.size()) == static_cast<ssize_t>(line.size());
            close(to);
            return written;
        };
        // Read before unshare: in a new user namespace without a mapping, both calls would return
        // the overflow id instead.
        const auto uid = getuid();
        const auto gid = getgid();
        // Root may make a mount namespace directly; others need a user namespace to gain the right
        // to mount. There, setgroups has to be denied before gid_map may be written. Each map
        // covers one id and keeps it, such as "1000 1000 1". The tree is then made private so that
        // the new mount does not spread to the parent's namespace.
        const bool own = uid == 0 ? unshare(CLONE_NEWNS) == 0
                                  : unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && map("/proc/self/setgroups", "deny") &&
                                        map("/proc/self/uid_map", fmt::format("{0} {0} 1", uid)) &&
                                        map("/proc/self/gid_map", fmt::format("{0} {0} 1", gid));
        // ramfs keeps every file in memory and has no way to give it blocks ahead of its writes.
        if (!own || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("ramfs", folder.c_str(), "ramfs", 0, nullptr) != 0)
            _exit(3);
        // Runs in the copy of the process, so variables it sets are lost to the parent; the
        // returned text is all that gets back.
        const auto said = step();
        const bool written = write(pipe[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        _exit(written ? 0 : 4);
    }
    // The parent's copy of the write end has to go, or the loop below would wait forever for the
    // end of the data.
    close(pipe[1]);
    std::string said;
    std::array<char, 512> chunk{};
    // Reads to the end before waiting for the child, which would block on a full pipe if nobody
    // emptied it.
    for (ssize_t read = 0; (read = ::read(pipe[0], chunk.data(), chunk.size())) > 0;)
        said.append(chunk.data(), static_cast<std::size_t>(read));
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 3)
        return std::nullopt;
    return said;
}

TEST(ShaderCache, ADiskThatCannotGiveTheIndexItsBlocksIsNamedForWhatItLacks) {
    const DriverVariables variables;
    const QTemporaryDir cache;
    const fs::path folder = cache.path().toStdString();
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    const auto said = OnADiskWithoutAllocation(folder, [&folder] {
        const auto index = folder / "mesa_shader_cache/index";
        fs::create_directories(index.parent_path());
        ReplaceFile(index, "");
        fs::resize_file(index, 1 << 20);
        const auto before = KeepShaderCacheOffAFullDisk(0).value_or("(nothing)");
        // The call before has turned the cache off, and holes in a cache that is off are left
        // alone.
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        return before + "\n" + FillShaderCacheHoles().value_or("(nothing)");
    });
    if (!said)
        GTEST_SKIP() << "this system lets the test mount no disk of its own";
    const auto lines = QString::fromStdString(*said).split('\n');
    // Two lines also means that neither message contains a line break of its own.
    ASSERT_EQ(lines.size(), 2);
    // The demand was 0 bytes, so the notice must blame the missing ability to allocate, not a lack
    // of room.
    EXPECT_THAT(lines[0].toStdString(),
                testing::AllOf(HasSubstr("cannot be given the blocks"), HasSubstr("Operation not supported"),
                               HasSubstr("stays off for this run"), testing::Not(HasSubstr("Only"))));
    EXPECT_THAT(lines[1].toStdString(), HasSubstr("Operation not supported"));
}

TEST_F(Stores, QuittingLosesTheFocusFirstAndWaitsForWhatThatWrites) {
    std::vector<std::string> trace;
    auto* lifecycle = &Lifecycle::Instance();
    const auto save = Paths().Data / "save";
    QObject::connect(lifecycle, &Lifecycle::OnFocusChanged, [&](bool focused) {
        trace.push_back(focused ? "focus" : "blur");
        // Nobody awaits this write, so it reaches the disk before OnEnded only if quitting itself
        // waits for it.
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
    // Uncovering lifts one of two reasons for the lost focus; the window is still without it, so
    // the time stays at zero.
    lifecycle.SetCovered(false);
    Step(1s);
    EXPECT_EQ(Clock::Instance().GameTime(), 0s);
    lifecycle.SetWindowFocused(true);
    Step(1s);
    EXPECT_GE(Clock::Instance().GameTime(), 1s);
}

} // namespace
} // namespace tavrin
