#include "app/installers.h"
#include "engine/lifecycle.h"
#include "engine/text.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/card.h"
#include "game/core/views/table_view.h"
#include "playthrough/monkey/faulty_link.h"
#include "playthrough/support/game_server.h"

#include <QQuickItem>

#include <fmt/ranges.h>

#include <csignal>
#include <deque>
#include <map>
#include <random>
#include <ranges>
#include <set>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace tavrin::cindra {
namespace {

using test::FaultyLink;

// The corner that shows of a covered card.
constexpr QPointF IndexCorner{0.25, 0.1};

// How long the player may have to wait, press back and close things before the game lets them go on.
constexpr Seconds Patience = 150s;
constexpr int MostBackPresses = 4;
// Cards that lie still this long while the table refuses them have locked it.
constexpr Seconds LongestStill = 10s;

constexpr int RecalledActions = 30;

std::uint64_t NumberFromEnvironment(const char* name, std::uint64_t otherwise) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? otherwise : value.toULongLong();
}

/// A short run of a few seeds, unless CINDRA_MONKEY_SEED names the first of CINDRA_MONKEY_SEEDS.
std::vector<std::uint64_t> ChosenSeeds() {
    const std::uint64_t first = NumberFromEnvironment("CINDRA_MONKEY_SEED", 1);
    const std::uint64_t count =
        NumberFromEnvironment("CINDRA_MONKEY_SEEDS", qEnvironmentVariableIsSet("CINDRA_MONKEY_SEED") ? 1 : 6);
    std::vector<std::uint64_t> seeds(count);
    std::iota(seeds.begin(), seeds.end(), first);
    return seeds;
}

int ChosenActions() {
    return static_cast<int>(NumberFromEnvironment("CINDRA_MONKEY_ACTIONS", 200));
}

int PortOf(const std::string& url) {
    return QUrl(ToQString(url)).port();
}

/// What a sanitizer that ends the process prints, so that even a crash can be replayed. It is never destroyed: a leak
/// report comes after the exit handlers.
std::string& LastWords() {
    static auto* const words = new std::string;
    return *words;
}

/// Plays at random, as a restless player on a poor network would, and checks after every action that the game
/// still stands. A failure names the seed and the last actions, which replay it.
class Monkey : public test::Playthrough, public testing::WithParamInterface<std::uint64_t> {
protected:
    Monkey() : m_Random(GetParam()) {
        Options.ServerUrl = Link.Url();
        // Every fourth player is new, and meets the tutorial.
        SkipsTutorial = GetParam() % 4 != 0;
    }

    void Play(int actions) {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] { fmt::print(stderr, "{}\n", LastWords()); });
#endif
        // A failed assertion of the standard library aborts.
        std::signal(SIGABRT, [](int) { fmt::print(stderr, "{}\n", LastWords()); });
        LaunchToGame();
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            try {
                const Seconds before = Clock::Instance().RealTime();
                Act();
                if (Lifecycle::Instance().IsQuitting()) {
                    // The player left the game, and comes back to it.
                    Note("launch again");
                    Close();
                    Launch();
                }
                Check();
                ++m_Done;
                m_Played += std::max(Clock::Instance().RealTime() - before, Seconds(0));
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            if (HasFailure()) {
                ADD_FAILURE() << Replay();
                Screenshot(fmt::format("monkey-{}", GetParam()));
            }
        }
        fmt::print("Seed {}: {} actions in {:.0f} s of the game's time, {} deals won\n", GetParam(), m_Done,
                   m_Played.count(), m_Won);
        Link.Set(FaultyLink::Fault::None);
        WaitsForPendingWork = true;
    }

private:
    int Roll(int below) {
        return std::uniform_int_distribution(0, below - 1)(m_Random);
    }
    bool Chance(double share) {
        return std::bernoulli_distribution(share)(m_Random);
    }

    template <class T>
    T Pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Roll(static_cast<int>(from.size())))];
    }

    void Note(std::string action) {
        if (qEnvironmentVariableIsSet("CINDRA_MONKEY_VERBOSE"))
            fmt::print("{:>8.1f} s  {}\n", Clock::Instance().RealTime().count(), action);
        m_Actions.push_back(std::move(action));
        if (m_Actions.size() > RecalledActions)
            m_Actions.pop_front();
        LastWords() = fmt::format("Replay with CINDRA_MONKEY_SEED={} CINDRA_MONKEY_ACTIONS={}; the last actions:\n  {}",
                                  GetParam(), m_Done + 1, fmt::join(m_Actions, "\n  "));
    }

    std::string Replay() {
        std::string text = LastWords() + "\nThe screen shows:";
        for (const QQuickItem* item : PressableControls({}, 20))
            text += " " + item->objectName().toStdString();
        return text;
    }

    bool AtTable() const {
        return Scenes::Instance().IsLoaded(GameSceneName);
    }

    std::vector<Card*> PressableCards(bool faceUpOnly) {
        std::vector<Card*> cards;
        if (!AtTable())
            return cards;
        for (Card* card : Get<TableView>().AllCards())
            if ((!faceUpOnly || !card->IsFaceDown()) && IsPressable(*card, IndexCorner))
                cards.push_back(card);
        return cards;
    }

    void Act() {
        using Action = void (Monkey::*)();
        static const std::vector<std::pair<double, Action>> actions{
            {30, &Monkey::TapControl}, {20, &Monkey::TapCard},  {12, &Monkey::DragCard}, {5, &Monkey::TapPile},
            {6, &Monkey::GoBack},      {5, &Monkey::LoseFocus}, {2, &Monkey::Restart},   {12, &Monkey::WaitAWhile},
            {5, &Monkey::BreakServer}, {3, &Monkey::BreakAds},  {25, &Monkey::PlayWell},
        };
        static const auto weights = actions | std::views::keys;
        std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
        (this->*actions[pick(m_Random)].second)();
    }

    void GoBack() {
        Note("back");
        PressBack();
    }

    void WaitAWhile() {
        Wait(Chance(0.8) ? Frame * (1 + Roll(40)) : Seconds(1 + Roll(90)));
    }

    void TapControl() {
        const auto controls = PressableControls();
        if (controls.empty())
            return Wait(Frame);
        QQuickItem& control = *Pick(controls);
        Note("tap " + control.objectName().toStdString());
        Tap(control);
    }

    void TapCard() {
        const auto cards = PressableCards(false);
        if (cards.empty())
            return Wait(Frame);
        Card& card = *Pick(cards);
        Note("tap card " + card.Name());
        Tap(card, IndexCorner);
    }

    void TapPile() {
        if (!AtTable())
            return Wait(Frame);
        const CardsContainerController& pile = *Pick(Get<TableView>().Piles());
        Note(fmt::format("tap pile {}", static_cast<int>(pile.Container())));
        TapAt(PointOf(pile));
    }

    void DragCard() {
        const auto cards = PressableCards(true);
        if (cards.empty())
            return Wait(Frame);
        Card& card = *Pick(cards);
        const CardsContainerController& pile = *Pick(Get<TableView>().Piles());
        const QQuickItem& onto = pile.Cards().empty() ? static_cast<const QQuickItem&>(pile) : *pile.Cards().back();
        Note(fmt::format("drag {} to pile {}", card.Name(), static_cast<int>(pile.Container())));
        Drag(card, PointOf(onto, IndexCorner), IndexCorner);
    }

    /// Plays a run of the moves that hints would show, as a player bent on the deal does, so that deals are won now
    /// and then.
    void PlayWell() {
        if (!TableTakesInput())
            return Wait(Frame);
        auto& logic = Get<SolitaireLogic>();
        const bool wasWon = logic.IsGameComplete();
        const int moves = 1 + Roll(40);
        Note(fmt::format("play {} moves as hints would", moves));
        for (int move = 0; move < moves && TableTakesInput() && !logic.IsGameComplete(); ++move) {
            const std::optional<hint::Move> best = logic.GetMove(0, std::nullopt);
            if (!best)
                return;
            if (IsDeckContainer(best->Target)) {
                Tap("stock");
            } else {
                Card& card = Get<TableView>().GetCard(best->ActionCard->CardType);
                // A card that is still on its way may lie over it.
                if (!IsPressable(card, IndexCorner))
                    return;
                Tap(card, IndexCorner);
            }
            const Seconds end = Clock::Instance().RealTime() + Patience;
            while (!logic.AcceptsInput() && !logic.IsGameComplete() && Clock::Instance().RealTime() < end)
                StepFrames();
        }
        m_Won += !wasWon && logic.IsGameComplete();
    }

    void LoseFocus() {
        const Seconds away = Frame * (1 + Roll(Chance(0.5) ? 10 : 600));
        Note(fmt::format("away for {:.2f} s", away.count()));
        Lifecycle::Instance().SetWindowFocused(false);
        Pass(away);
        Lifecycle::Instance().SetWindowFocused(true);
        StepFrames();
    }

    void Restart() {
        Note("restart");
        Close();
        Launch();
    }

    void Wait(Seconds duration) {
        Note(fmt::format("wait {} ms", std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()));
        Pass(duration);
    }

    /// Long waits go in coarse steps, as a device that stutters would take them.
    void Pass(Seconds duration) {
        constexpr std::chrono::nanoseconds coarse = 250ms;
        if (duration <= 1s)
            return Step(duration);
        for (Seconds passed = 0s; passed < duration; passed += coarse) {
            Clock::Instance().Step(coarse - Frame);
            StepFrames();
        }
    }

    void BreakServer() {
        if (Chance(0.15)) {
            m_ServerAway = !m_ServerAway;
            Note(m_ServerAway ? "server away" : "server back");
            return m_ServerAway ? Server.Stop() : Server.Restart();
        }
        const auto fault = static_cast<FaultyLink::Fault>(Roll(4));
        Note(fmt::format("link fault {}", static_cast<int>(fault)));
        Link.Set(fault);
        // The game must time out of a silent server by itself, with its requests left on the wire.
        WaitsForPendingWork = fault != FaultyLink::Fault::Hang;
        Settle();
    }

    void BreakAds() {
        static const std::vector<std::string> keys{"fillBanner", "fillInterstitial", "fillRewarded", "failDisplay",
                                                   "failBids"};
        const std::string key = Pick(keys);
        const bool value = Chance(0.5);
        Note(fmt::format("ads.{} = {}", key, value));
        SetSetting("ads", key, value);
    }

    // The checks

    void Check() {
        CheckCards();
        if (!HasFailure())
            CheckPlayerCanGoOn();
        if (!HasFailure())
            CheckTableIsNotLocked();
    }

    void CheckCards() {
        if (!AtTable())
            return;
        auto& logic = Get<SolitaireLogic>();
        const hint::GameState* rules = nullptr;
        try {
            rules = &logic.GameState();
        } catch (const std::bad_optional_access&) {
            return; // nothing is dealt yet
        }
        ExpectWholeDeck(*rules, "the rules");
        // Cards that travel may be counted on the piles that they leave and reach.
        if (logic.IsDealing() || !logic.AcceptsInput())
            return;

        const auto& table = Get<TableView>();
        std::map<CardType, int> shown; // the pile of each card
        for (const auto* pile : table.Piles())
            for (const Card* card : pile->Cards())
                if (const auto [at, isNew] = shown.emplace(card->Info().CardType, static_cast<int>(pile->Container()));
                    !isNew)
                    ADD_FAILURE() << card->Name() << " lies on piles " << at->second << " and "
                                  << static_cast<int>(pile->Container());
        EXPECT_EQ(shown.size(), CardsInDeck) << "cards are missing from the table's piles";
        EXPECT_EQ(table.AllCards().size(), CardsInDeck);
        const hint::GameState shownState = table.GetGameState();
        for (const auto key : hint::GameState::GetCardContainerKeys())
            EXPECT_EQ(TypesOf(shownState.GetCardsContainer(key)), TypesOf(rules->GetCardsContainer(key)))
                << "pile " << static_cast<int>(key) << " shows other cards than the rules hold";
    }

    void ExpectWholeDeck(const hint::GameState& state, std::string_view where) {
        std::set<CardType> cards;
        std::size_t count = 0;
        for (const auto key : hint::GameState::GetCardContainerKeys())
            for (const auto& card : state.GetCardsContainer(key)) {
                cards.insert(card.CardType);
                ++count;
            }
        EXPECT_TRUE(count == CardsInDeck && cards.size() == CardsInDeck)
            << where << " hold " << count << " cards, " << cards.size() << " of them distinct";
    }

    static std::vector<CardType> TypesOf(const hint::Pile& pile) {
        std::vector<CardType> types;
        for (const auto& card : pile)
            types.push_back(card.CardType);
        return types;
    }

    bool TableTakesInput() {
        return AtTable() && Get<SolitaireLogic>().AcceptsInput() && (IsShown("stock") && IsPressable(*Find("stock")));
    }

    /// The table is free, or a screen has a control. What is always there or only swallows touches is none, and
    /// neither is the question whether to quit, which going back brings up from anywhere.
    bool CanGoOn() {
        static const QSet<QString> bystanders{"tableBlocker", "houseBanner", "debugCorner", "exitPopup"};
        const auto control = [](const QQuickItem& item) {
            for (const QQuickItem* around = &item; around; around = around->parentItem())
                if (bystanders.contains(around->objectName()))
                    return false;
            return true;
        };
        return TableTakesInput() || !PressableControls(control, 1).empty();
    }

    std::string DescribeTable() {
        if (!AtTable())
            return "the game scene is not loaded";
        const auto& logic = Get<SolitaireLogic>();
        QQuickItem* stock = Find("stock");
        return fmt::format("the table {} input{}, and its stock is {}", logic.AcceptsInput() ? "takes" : "refuses",
                           logic.IsDealing() ? " while dealing" : "",
                           !stock                ? "hidden"
                           : IsPressable(*stock) ? "free"
                                                 : "covered");
    }

    /// Waits, and then presses back, until the table or a screen takes input.
    void CheckPlayerCanGoOn() {
        if (CanGoOn())
            return;
        const std::string before = DescribeTable();
        for (int press = 0; press <= MostBackPresses; ++press) {
            const Seconds end = Clock::Instance().RealTime() + Patience / (MostBackPresses + 1);
            // Going back is what closes the quit question.
            while (Clock::Instance().RealTime() < end && !IsShown("exitPopup")) {
                Pass(250ms);
                if (CanGoOn())
                    return;
            }
            PressBack();
            Pass(500ms);
            if (CanGoOn())
                return;
        }
        ADD_FAILURE() << "Nothing takes input, and neither waiting nor going back changes that. At first, " << before
                      << "; at last, " << DescribeTable();
    }

    /// The table is in view and free, yet refuses to be played while nothing on it moves.
    void CheckTableIsNotLocked() {
        if (!AtTable() || !IsShown("stock") || !IsPressable(*Find("stock")))
            return;
        auto& logic = Get<SolitaireLogic>();
        Seconds still = 0s;
        for (auto positions = CardPositions(); !logic.AcceptsInput() && !logic.IsGameComplete();) {
            if (still >= LongestStill) {
                ADD_FAILURE() << "The table refuses input while nothing moves";
                return;
            }
            Step(250ms);
            auto now = CardPositions();
            still = now == positions ? still + 250ms : 0s;
            positions = std::move(now);
            if (!AtTable() || !IsShown("stock") || !IsPressable(*Find("stock")))
                return;
        }
    }

    std::vector<QPointF> CardPositions() {
        std::vector<QPointF> positions;
        for (const Card* card : Get<TableView>().AllCards())
            positions.push_back(card->mapToScene({}));
        return positions;
    }

    test::GameServer Server{*this};
    FaultyLink Link{PortOf(Options.ServerUrl)};
    std::mt19937_64 m_Random;
    std::deque<std::string> m_Actions;
    bool m_ServerAway = false;
    int m_Done = 0;
    int m_Won = 0;
    Seconds m_Played{0};
};

TEST_P(Monkey, NeverStrandsThePlayer) {
    Play(ChosenActions());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(ChosenSeeds()),
                         [](const auto& seed) { return std::to_string(seed.param); });

} // namespace
} // namespace tavrin::cindra
