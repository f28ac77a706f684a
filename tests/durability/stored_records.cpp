#include "durability/stored_records.h"

#include "engine/clock.h"
#include "engine/files.h"
#include "game/core/deals/decks.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/record_format.h"
#include "game/core/records/user_data.h"
#include "game/core/rules/game_state.h"
#include "game/core/rules/saved_form.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavrin::test {
namespace {

namespace fs = std::filesystem;
using namespace cindra;

// The records that count wins, deals and the way along the levels, as the next start reads them; a missing file
// keeps the defaults.
struct Records {
    DealOneUserData One;
    DealThreeUserData Three;
    GameUserData Game;
    DeskUserData Desk;

    // A stopped save that left its intent whole is finished by the next start, which reads the records from it.
    explicit Records(const fs::path& folder) {
        std::vector<NamedContent> unfinished;
        if (const auto intent = ReadFile(folder / "records.intent"))
            unfinished = ParseIntent(*intent).value_or(std::vector<NamedContent>{});
        for (ISaveData* record : std::initializer_list<ISaveData*>{&One, &Three, &Game, &Desk}) {
            const std::string name = std::string(record->Name()) + ".bik";
            const auto saved = std::ranges::find(unfinished, name, &NamedContent::Name);
            const auto text = saved != unfinished.end() ? std::optional(saved->Content) : ReadFile(folder / name);
            if (text)
                record->Load(record_format::SplitLines(*text));
        }
    }
    Records() = default;

    int Wins() const { return One.GamesWon + Three.GamesWon; }
};

class Findings {
public:
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        m_Problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
    std::vector<std::string> Take() { return std::move(m_Problems); }

private:
    std::vector<std::string> m_Problems;
};

// The deal that a set holds under an id, when the set's file is there and holds it.
std::optional<DeckConfig> DealIn(const fs::path& folder, const std::string& set, int id) {
    const auto bytes = ReadFile((folder / set) += ".bin");
    Decks decks(set);
    if (!bytes || id < 0 || !decks.Load(*bytes))
        return std::nullopt;
    const int wanted = id;
    DeckConfig deal = decks.GetDeskConfig(id);
    return id == wanted ? std::optional(deal) : std::nullopt; // an id outside the set gives another deal
}

// The saved game starts from the deal that DeskUserData names: a level's deal is taken from the main set, or from the
// winnable one when the level map had none, a winnable deal from the winnable set. A daily challenge's deal comes
// from elsewhere, and a set that is not stored cannot be asked.
void CheckDealInPlay(const fs::path& folder, const Records& now, Findings& findings) {
    const GameUserData& game = now.Game;
    if (game.GameStartState.empty() ||
        (game.LastDeskType != DeckType::Levels && game.LastDeskType != DeckType::Winnable))
        return;
    std::optional<hint::GameState> start;
    try {
        start = hint::ReadGameState(game.GameStartState);
    } catch (const hint::SavedFormError&) {
        return; // the game deals anew then, which the stored-file check does not count as damage
    }
    if (!start)
        return;
    std::vector<std::string> sets{"WinnableDecks"};
    if (game.LastDeskType == DeckType::Levels)
        sets.insert(sets.begin(), "GlobalDeck");
    bool asked = false;
    for (const auto& set : sets) {
        const auto deal = DealIn(folder, set, now.Desk.LastDeckId);
        if (!deal)
            continue;
        asked = true;
        if (hint::GameState(*deal, start->ClickCardsStep()) == *start)
            return;
    }
    if (asked)
        findings.Add("the saved game does not start from deal {} that DeskUserData names", now.Desk.LastDeckId);
}

// Every win counts once in TotalDeckWin and once in the statistics of its draw mode (which the player may clear), adds
// one to the streak, which a loss sets back to 0, and raises the level when it is a level's deal; the level map starts
// again only from 0. So between two moments of one profile the counts move together.
void CheckSince(const Records& before, const Records& now, Findings& findings) {
    const GameUserData& game = now.Game;
    const int wins = game.TotalDeckWin - before.Game.TotalDeckWin;
    if (wins < 0)
        findings.Add("TotalDeckWin went back from {} to {}", before.Game.TotalDeckWin, game.TotalDeckWin);
    if (game.TotalGamePlayed < before.Game.TotalGamePlayed)
        findings.Add("TotalGamePlayed went back from {} to {}", before.Game.TotalGamePlayed, game.TotalGamePlayed);

    const bool cleared = now.One.GamesWon < before.One.GamesWon || now.Three.GamesWon < before.Three.GamesWon;
    if (!cleared && now.Wins() - before.Wins() != wins)
        findings.Add("{} wins in the statistics (GamesWon {} and {}), {} in TotalDeckWin", now.Wins() - before.Wins(),
                     now.One.GamesWon, now.Three.GamesWon, wins);
    if (cleared && now.Wins() > std::max(wins, 0))
        findings.Add("the statistics were cleared, yet count {} wins of the {} in TotalDeckWin since", now.Wins(),
                     wins);
    const auto counted = [&](std::string_view mode, const UserData& was, const UserData& is) {
        if (is.GamesWon > was.GamesWon && is.GamesCount < is.GamesWon)
            findings.Add("draw {} counts {} deals for {} wins", mode, is.GamesCount, is.GamesWon);
    };
    counted("one", before.One, now.One);
    counted("three", before.Three, now.Three);
    if (wins > 0 && !cleared && game.LastSuccessionWins > std::max(now.One.BestStreak, now.Three.BestStreak))
        findings.Add("the streak of {} is beyond the best streaks of the statistics, {} and {}",
                     game.LastSuccessionWins, now.One.BestStreak, now.Three.BestStreak);
    const int streak = game.LastSuccessionWins;
    if (streak != before.Game.LastSuccessionWins + wins && streak > std::max(wins, 0))
        findings.Add("a streak of {} after {} of {} wins", streak, before.Game.LastSuccessionWins, wins);

    const int level = now.Desk.PlayerLevel;
    const int wasLevel = std::max(before.Desk.PlayerLevel, 0);
    if (level > wasLevel + std::max(wins, 0) || (level < wasLevel && level > std::max(wins, 0)))
        findings.Add("PlayerLevel {} after level {} and {} wins", level, before.Desk.PlayerLevel, wins);
}

// A save that was written stays: its counts stand, and the deal it was playing, unless that was won or another dealt.
void CheckKept(const Records& kept, const Records& now, Findings& findings) {
    const auto stands = [&](std::string_view name, int was, int is) {
        if (is < was)
            findings.Add("{} of {} that was saved came back as {}", name, was, is);
    };
    stands("TotalDeckWin", kept.Game.TotalDeckWin, now.Game.TotalDeckWin);
    stands("TotalGamePlayed", kept.Game.TotalGamePlayed, now.Game.TotalGamePlayed);
    stands("TotalStartedDesk", kept.Game.TotalStartedDesk, now.Game.TotalStartedDesk);
    stands("GamesWon of draw one", kept.One.GamesWon, now.One.GamesWon);
    stands("GamesWon of draw three", kept.Three.GamesWon, now.Three.GamesWon);
    stands("GamesCount of draw one", kept.One.GamesCount, now.One.GamesCount);
    stands("GamesCount of draw three", kept.Three.GamesCount, now.Three.GamesCount);
    if (now.Game.TotalGamePlayed == kept.Game.TotalGamePlayed && now.Game.TotalDeckWin == kept.Game.TotalDeckWin &&
        !kept.Game.GameStartState.empty() && now.Game.GameStartState != kept.Game.GameStartState)
        findings.Add("the deal in play that was saved is gone, though it was not won and no other was dealt");
}

} // namespace

std::vector<std::string> RecordsDisagree(const fs::path& folder, const std::optional<fs::path>& since,
                                         const std::optional<fs::path>& kept) {
    // The records read dates by the engine's clock.
    std::optional<Clock> clock;
    if (!Clock::Exists())
        clock.emplace(Clock::Mode::Running);

    Findings findings;
    try {
        const Records now(folder);
        CheckDealInPlay(folder, now, findings);
        CheckSince(since ? Records(*since) : Records(), now, findings);
        if (kept)
            CheckKept(Records(*kept), now, findings);
    } catch (const FileError& error) {
        findings.Add("{}", error.what());
    }
    return findings.Take();
}

} // namespace tavrin::test
