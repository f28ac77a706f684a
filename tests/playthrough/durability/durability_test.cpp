#include "durability/stored_files.h"
#include "durability/stored_records.h"
#include "engine/files.h"
#include "engine/lifecycle.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "playthrough/support/game_server.h"

#include <QTemporaryDir>

#include <linux/capability.h>

#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tavrin::cindra {
namespace {

namespace fs = std::filesystem;

/// The game's whole life on its folders: a move, a focus loss, a deal from the menu and a win, each of which saves.
class StoredFiles : public test::Playthrough {
public:
    test::TableDriver Player() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }

    fs::path Home() const { return Paths().Data.parent_path(); }

    void PlayAndSave() {
        ReachTheTableAndMove();
        LoseFocus();
        Tap("hud/play");
        WaitFor("gameMenu");
        Tap("gameMenu/newGame");
        Player().WaitForCards();
        ExpectWholeTable();
        WinAndClose();
    }

    void ReachTheTableAndMove() {
        LaunchToGame();
        WaitUntilGone("streakBar");
        Player().WaitForCards();
        ExpectWholeTable();
        Player().PlayHint();
    }

    void LoseFocus() {
        Lifecycle::Instance().SetWindowFocused(false);
        Lifecycle::Instance().SetWindowFocused(true);
    }

    void WinAndClose() {
        Player().WinQuickly();
        Step(10s);
        Close();
    }

    void ExpectWholeTable() {
        std::set<CardType> cards;
        int count = 0;
        for (const auto container : hint::AllContainers)
            for (const auto& card : Get<SolitaireLogic>().GameState().GetCardsContainer(container)) {
                cards.insert(card.CardType);
                ++count;
            }
        EXPECT_EQ(count, 52);
        EXPECT_EQ(cards.size(), 52u);
    }

    std::vector<std::string> Damaged() { return test::DamagedFiles(Home()); }

    test::GameServer Server{*this};
};

TEST_F(StoredFiles, EveryFileThatTheGameWritesReadsBackWhole) {
    PlayAndSave();
    EXPECT_THAT(Damaged(), testing::IsEmpty());
}

// The records of one moment agree; one record put back from an earlier moment, as a cut between two of a save's files
// leaves them, does not.
TEST_F(StoredFiles, RecordsFromTwoMomentsDisagree) {
    const fs::path data = Paths().Data;
    const auto keep = [&](const char* name) {
        Settle(); // for the writes
        fs::path copy = Home() / name;
        fs::create_directories(copy);
        fs::copy(data, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return copy;
    };
    ReachTheTableAndMove();
    LoseFocus();
    const fs::path dealing = keep("dealing");
    Tap("hud/play");
    WaitFor("gameMenu");
    Tap("gameMenu/newGame");
    Player().WaitForCards();
    Player().PlayHint();
    LoseFocus();
    const fs::path redealt = keep("redealt");
    WinAndClose();
    const fs::path won = keep("won");

    EXPECT_THAT(test::RecordsDisagree(dealing), testing::IsEmpty());
    EXPECT_THAT(test::RecordsDisagree(redealt, dealing, dealing), testing::IsEmpty());
    EXPECT_THAT(test::RecordsDisagree(won, redealt, redealt), testing::IsEmpty());
    EXPECT_THAT(test::RecordsDisagree(won), testing::IsEmpty());

    const struct {
        const char* Record;
        fs::path From;
        fs::path Into;
    } mixes[] = {
        {"DeskUserData", dealing, redealt}, // the deal in play is another
        {"DealOneUserData", redealt, won},  // a win that the statistics lack
        {"GameUserData", redealt, won},     // a win that only the statistics have
    };
    for (const auto& mix : mixes) {
        const fs::path mixed = keep("mixed");
        fs::copy(mix.Into, mixed, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string file = std::string(mix.Record) + ".bik";
        fs::copy_file(mix.From / file, mixed / file, fs::copy_options::overwrite_existing);
        EXPECT_THAT(test::RecordsDisagree(mixed, dealing), testing::Not(testing::IsEmpty())) << mix.Record;
        fs::remove_all(mixed);
    }
    // What a save had written and a cut took back.
    EXPECT_THAT(test::RecordsDisagree(dealing, std::nullopt, redealt), testing::Not(testing::IsEmpty()));
}

enum class Damage { Truncated, Noise };

struct DamagedFile {
    const char* Path; ///< under the home folder
    Damage Kind;
    const char* Logged;          ///< part of the error, or null where the reader cannot tell
    const char* Whole = nullptr; ///< what the game writes there, for a file that the play does not make
    bool Told = true;            ///< whether the damage shows to the check of stored files
};

void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.Path << (file.Kind == Damage::Truncated ? " cut in half" : " filled with noise");
}

class DamagedFiles : public StoredFiles, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFiles, GiveAPlayableGameAndSpoilNoOtherFile) {
    PlayAndSave();
    const fs::path file = Home() / GetParam().Path;
    if (GetParam().Whole)
        tavrin::ReplaceFile(file, GetParam().Whole);
    auto content = tavrin::ReadFile(file).value();
    if (GetParam().Kind == Damage::Truncated) {
        content.resize(content.size() / 2);
    } else {
        std::mt19937 noise(7);
        for (char& byte : content)
            byte = static_cast<char>(noise());
    }
    tavrin::ReplaceFile(file, content);
    EXPECT_EQ(test::ProblemWith(file).empty(), !GetParam().Told);
    Server.Restart();

    ReachTheTableAndMove();
    Close();
    if (GetParam().Logged) {
        EXPECT_GT(Console.Count(GetParam().Logged), 0);
    }

    auto damaged = Damaged();
    std::erase_if(damaged, [&](const std::string& problem) { return problem.starts_with(file.string() + ":"); });
    EXPECT_THAT(damaged, testing::IsEmpty());
}

constexpr auto Cut = Damage::Truncated;
constexpr auto Noise = Damage::Noise;

INSTANTIATE_TEST_SUITE_P(
    , DamagedFiles,
    testing::Values(DamagedFile{"data/preferences.json", Cut, "The preferences were damaged"},
                    DamagedFile{"data/preferences.json", Noise, "The preferences were damaged"},
                    DamagedFile{"data/GameUserData.bik", Cut, "GameUserData was damaged"},
                    DamagedFile{"data/GameUserData.bik", Noise, "GameUserData was damaged"},
                    DamagedFile{"data/DealOneUserData.bik", Cut, "DealOneUserData was damaged"},
                    DamagedFile{"data/DealThreeUserData.bik", Noise, "DealThreeUserData was damaged"},
                    DamagedFile{"data/AdsData.bik", Cut, "AdsData was damaged"},
                    DamagedFile{"data/DateTimeData.bik", Noise, "DateTimeData was damaged"},
                    DamagedFile{"data/DailyChallengeGameData.bik", Cut, "DailyChallengeGameData was damaged"},
                    DamagedFile{"data/OptionsGameData.bik", Noise, "OptionsGameData was damaged"},
                    DamagedFile{"data/DeskUserData.bik", Cut, "DeskUserData was damaged"},
                    DamagedFile{"data/DeskUserData.bik", Noise, "DeskUserData was damaged"},
                    // The server's figures replace the cached ones before they are read.
                    DamagedFile{"data/AdsPoints.json", Cut, nullptr},
                    DamagedFile{"data/AdsPoints.json", Noise, nullptr},
                    DamagedFile{"data/GlobalDeck.bin", Cut, "not a valid tavrin.cindra.protocol.DeckSet"},
                    DamagedFile{"data/WinnableDecks.bin", Noise, "not a valid tavrin.cindra.protocol.DeckSet"},
                    // Cut between two levels, the map is a shorter one.
                    DamagedFile{"data/Levels.bin", Cut, nullptr, nullptr, false},
                    DamagedFile{"data/LevelsHard.bin", Noise, "not a valid tavrin.cindra.protocol.PlayerLevels"},
                    DamagedFile{"data/LevelsSimple.bin", Noise, "not a valid tavrin.cindra.protocol.PlayerLevels"},
                    DamagedFile{"data/LevelsMiddle.bin", Noise, "not a valid tavrin.cindra.protocol.PlayerLevels"},
                    DamagedFile{"data/help-desk-conversation.json", Cut, "Can't read the help-desk conversation",
                                R"([{"Body": "Where is my streak?", "FromPlayer": true}])"},
                    DamagedFile{"data/help-desk-conversation.json", Noise, "Can't read the help-desk conversation",
                                R"([{"Body": "Where is my streak?", "FromPlayer": true}])"},
                    DamagedFile{"state/device-seed", Cut, "The device seed"},
                    DamagedFile{"state/device-seed", Noise, "The device seed"},
                    DamagedFile{"state/push-token", Cut, "The push token"},
                    DamagedFile{"state/push-token", Noise, "The push token"},
                    // A grant is its file's being there.
                    DamagedFile{"state/permissions/android.permission.POST_NOTIFICATIONS", Noise, nullptr, "granted\n"},
                    DamagedFile{"state/remote-config.json", Cut, "The remote configuration is not a JSON object"},
                    DamagedFile{"state/remote-config.json", Noise, "The remote configuration is not a JSON object"},
                    DamagedFile{"state/key_store/credentials.key", Cut, "The key store was damaged"},
                    // A key is any 32 bytes.
                    DamagedFile{"state/key_store/credentials.key", Noise, "does not decrypt", nullptr, false},
                    // The server reports on a console of its own.
                    DamagedFile{"state/local_server/server.json", Noise, nullptr},
                    // Nothing reads a journal back.
                    DamagedFile{"state/journals/analytics.jsonl", Cut, nullptr},
                    DamagedFile{"state/journals/ads.jsonl", Noise, nullptr},
                    DamagedFile{"config/debug-config.json", Cut, "debug-config.json is not a JSON object"},
                    DamagedFile{"config/debug-config.json", Noise, "debug-config.json is not a JSON object"}));

/// The data and state folders made full or read-only. Where it may mount, the test puts each folder on a small disk of
/// its own, or binds it read-only. Elsewhere a file-size limit of nothing makes every disk full, and withdrawing the
/// write permission (and from root the capabilities that override it) makes the folders read-only.
class OwnDisks : public StoredFiles {
public:
    void SetUp() override {
        StoredFiles::SetUp();
        const auto probe = Home() / "probe";
        fs::create_directories(probe);
        m_CanMount = mount("tmpfs", probe.c_str(), "tmpfs", 0, "size=4k") == 0;
        if (m_CanMount)
            umount2(probe.c_str(), MNT_DETACH);
        fs::remove(probe);
    }

    void TearDown() override {
        if (Scenes::Exists())
            Close();
        for (const auto& folder : std::views::reverse(m_Mounts))
            umount2(folder.c_str(), MNT_DETACH);
        SetFileSizeLimit(RLIM_INFINITY);
        SetPermissionsBinding(false);
        for (const auto& folder : Folders())
            SetWritable(folder, true);
    }

    std::vector<fs::path> Folders() const { return {Paths().Data, Paths().State}; }

    /// What the failing writes log.
    const char* FullDiskError() const { return m_CanMount ? "No space left on device" : "File too large"; }

    /// Moves each folder, with what it holds, onto a small disk.
    void MoveToSmallDisks() {
        if (!m_CanMount)
            return;
        for (const auto& folder : Folders()) {
            const auto aside = fs::path(folder) += ".before";
            fs::create_directories(folder);
            fs::rename(folder, aside);
            fs::create_directory(folder);
            Mount("tmpfs", folder, "tmpfs", 0, "size=4m,mode=0700");
            fs::copy(aside, folder, fs::copy_options::recursive);
        }
    }

    /// Writes to each folder until its disk is full.
    void FillDisks() {
        if (!m_CanMount) {
            SetFileSizeLimit(0);
            return;
        }
        for (const auto& folder : Folders()) {
            std::ofstream filler(folder / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), std::ssize(block)).flush()) {
            }
            filler.clear();
            while (filler.put('x').flush()) {
            }
        }
    }

    void EmptyDisks() {
        SetFileSizeLimit(RLIM_INFINITY);
        for (const auto& folder : Folders())
            fs::remove(folder / "filler");
    }

    void MakeReadOnly() {
        for (const auto& folder : Folders()) {
            if (m_CanMount) {
                Mount(folder, folder, nullptr, MS_BIND, nullptr);
                m_Mounts.push_back(folder);
                Mount({}, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
                continue;
            }
            SetWritable(folder, false);
        }
        if (!m_CanMount) {
            SetPermissionsBinding(true);
            Server.Restart(); // on threads that are kept from writing too
        }
    }

    std::map<fs::path, std::string> Contents() {
        std::map<fs::path, std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.is_regular_file())
                contents[entry.path()] = tavrin::ReadFile(entry.path()).value();
        return contents;
    }

    /// Moves, loses the focus and wins, each of which saves.
    void PlayOn() {
        ReachTheTableAndMove();
        LoseFocus();
        WinAndClose();
    }

private:
    void Mount(const fs::path& source, const fs::path& target, const char* type, unsigned long flags,
               const char* options) {
        if (mount(source.empty() ? nullptr : source.c_str(), target.c_str(), type, flags, options) != 0)
            throw std::runtime_error(fmt::format("Cannot mount {}: {}", target.string(), std::strerror(errno)));
        if (type)
            m_Mounts.push_back(target);
    }

    /// Beyond the limit a write fails with EFBIG, rather than ending the process.
    static void SetFileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// Root overrides permissions by its capabilities, which hold for a thread and those that it starts later, such
    /// as the writer of the next engine.
    static void SetPermissionsBinding(bool binding) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        std::array<__user_cap_data_struct, 2> capabilities{};
        syscall(SYS_capget, &header, capabilities.data());
        for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            auto& set = capabilities.at(capability / 32);
            const auto bit = 1u << (capability % 32);
            set.effective = binding ? set.effective & ~bit : set.effective | (set.permitted & bit);
        }
        syscall(SYS_capset, &header, capabilities.data());
    }

    /// The folder and all in it, for their owner.
    static void SetWritable(const fs::path& folder, bool writable) {
        using enum fs::perms;
        const auto mode = [&](const fs::path& path) {
            const bool isFolder = fs::is_directory(path);
            return writable ? (isFolder ? owner_all : owner_read | owner_write)
                            : (isFolder ? owner_read | owner_exec : owner_read);
        };
        std::error_code ignored;
        fs::permissions(folder, mode(folder), ignored);
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored))
            fs::permissions(entry.path(), mode(entry.path()), ignored);
    }

    bool m_CanMount = false;
    std::vector<fs::path> m_Mounts;
};

TEST_F(OwnDisks, AFullDiskKeepsEveryFileWholeAndTheGamePlaysOn) {
    StopEngine();
    MoveToSmallDisks();
    PlayAndSave();
    FillDisks();

    PlayOn();
    EXPECT_GT(Console.Count(FullDiskError()), 0);
    EXPECT_EQ(Console.Count("unhandled exception"), 0);
    // Once for each journal, not once a line.
    const auto journals = std::distance(fs::directory_iterator(Paths().State / "journals"), fs::directory_iterator());
    EXPECT_THAT(Console.Count("what is left out is lost"), testing::AllOf(testing::Gt(0), testing::Le(journals)));
    EmptyDisks();
    EXPECT_THAT(Damaged(), testing::IsEmpty());

    PlayOn();
    EXPECT_THAT(Damaged(), testing::IsEmpty());
    EXPECT_EQ(Console.Count("damaged"), 0);
}

TEST_F(OwnDisks, WhatIsPlayedOnAFullDiskIsSavedAtTheNextMomentWithRoom) {
    StopEngine();
    MoveToSmallDisks();
    ReachTheTableAndMove();
    const auto wins = [&] {
        const auto text = tavrin::ReadFile(Paths().Data / "GameUserData.bik").value_or("");
        const auto line = text.find("\nTotalDeckWin,");
        return line == std::string::npos ? -1 : std::stoi(text.substr(line + 14));
    };
    ASSERT_EQ(wins(), 0);

    FillDisks();
    Player().WinQuickly();
    Step(10s);
    EXPECT_EQ(wins(), 0);
    const int warned = Console.Count("of the records keep their old files until the next save");
    EXPECT_GT(warned, 0);
    EXPECT_EQ(Console.Count("unhandled exception"), 0);

    EmptyDisks();
    LoseFocus();
    Settle();
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(Console.Count("of the records keep their old files until the next save"), warned);
    Close();
    EXPECT_THAT(Damaged(), testing::IsEmpty());
}

TEST_F(OwnDisks, AFirstStartOnAFullDiskReachesTheTableAndSavesOnceThereIsRoom) {
    StopEngine(); // before the game has written anything
    MoveToSmallDisks();
    FillDisks();

    // What marks the tutorial as seen cannot be written either.
    LaunchToGame();
    WaitFor("tutorialWelcome");
    Tap("tutorialWelcome/first");
    WaitUntilGone("tutorialWelcome");
    Player().WaitForCards();
    ExpectWholeTable();
    Player().PlayHint();
    EXPECT_GT(Console.Count(FullDiskError()), 0);
    EXPECT_EQ(Console.Count("unhandled exception"), 0);
    const auto started = [&] {
        const auto text = tavrin::ReadFile(Paths().Data / "GameUserData.bik").value_or("");
        return text.find("\nTotalStartedDesk,1\n") != std::string::npos;
    };
    EXPECT_FALSE(started());

    EmptyDisks();
    LoseFocus();
    Settle();
    EXPECT_TRUE(started());
    Close();
    EXPECT_THAT(Damaged(), testing::IsEmpty());
}

// The check itself: a start on a full disk leaves a journal that it could not write a line to.
TEST(StoredFileCheck, TellsAWholeJournalFromOneCutOff) {
    const QTemporaryDir folder;
    const struct {
        const char* Content;
        bool Whole;
    } journals[] = {{"", true}, {"{}\n", true}, {"{\"call\": 1}\n{}\n", true}, {"{}\n{\"ca", false}, {"3\n", false}};
    for (const auto& journal : journals) {
        const auto file = fs::path(folder.path().toStdString()) / "ads.jsonl";
        tavrin::ReplaceFile(file, journal.Content);
        EXPECT_EQ(test::ProblemWith(file).empty(), journal.Whole) << journal.Content;
    }
}

TEST_F(OwnDisks, AReadOnlyDiskChangesNoFileAndTheGamePlaysOn) {
    PlayAndSave();
    const auto before = Contents();
    MakeReadOnly();

    PlayOn();
    EXPECT_GT(Console.Count("Cannot write"), 0);
    EXPECT_GT(Console.Count("Cannot append"), 0);
    EXPECT_EQ(Contents(), before);
}

} // namespace
} // namespace tavrin::cindra
