/*
 * Builds the table for tests and puts it into a known position. TableTest writes the deal files
 * and then creates the rig, whose constructor loads the appearance settings, hands the ports to
 * the logic and listens for its outcomes. Start or StartFrom sets the table going, and Relaunch
 * swaps the rig for a new one on the same data folder. Surroundings answers the logic's requests
 * at once, mostly from flags that a test sets.
 */
#include "game/core/table/table_rig.h"

#include "engine/files.h"
#include "engine/resources.h"
#include "engine/text.h"

namespace tavrin::cindra {

// Sprite paths in the JSON are relative to the themes folder and become file URLs here. A missing
// file ends in an exception from value().
ThemeItemConfig LoadThemeItem(const std::string& code) {
    const auto json = nlohmann::ordered_json::parse(ReadFile(AssetPath("themes/" + code + ".json")).value());
    return ThemeItemConfig::FromJson(json,
                                     [](const std::string& path) { return ToFileUrl(AssetPath("themes/" + path)); });
}

// An interstitial is closed at once, and without OnRewarded nothing more is called. For a rewarded
// ad OnComplete comes in both cases: after OnAdsFailed when AdReward is empty, before OnRewarded
// when it is set.
void Surroundings::TryShowAdsPoint(AdsReason reason, AdsCallbacks callbacks) {
    AdMoments.push_back(reason);
    if (callbacks.OnInterstitialClosed)
        callbacks.OnInterstitialClosed();
    if (!callbacks.OnRewarded)
        return;
    if (!AdReward)
        callbacks.OnAdsFailed();
    callbacks.OnComplete();
    if (AdReward)
        callbacks.OnRewarded({*AdReward});
}

Task<> Surroundings::NoneOpen() const {
    if (IsLeaguePopupOpen)
        co_await LeaguePopupClosed.GetTask();
}

void Surroundings::CloseLeaguePopup() {
    // The flag drops first, so that whoever the result wakes already sees the popup closed.
    IsLeaguePopupOpen = false;
    LeaguePopupClosed.SetResult();
}

void Surroundings::StartChallenge() {
    IsChallengeActive = true;
    // The deck id is the day of the year: 15 March 2027 gives 31 + 28 + 15 = 74.
    Desk.LastDeckId = GetActualDailyChallengeDate().dayOfYear();
}

Surroundings& Surroundings::Ask(std::string question, Action yes, Action no) {
    Note(std::move(question));
    Yes = std::move(yes);
    No = std::move(no);
    return *this;
}

Surroundings& Surroundings::Append(Action& button, const Action& action) {
    // The old action is copied into the new one before the button is overwritten, so both run,
    // oldest first. The button must already hold an action, as it does after Ask.
    button = [first = button, action] {
        first();
        action();
    };
    return *this;
}

TableRig::TableRig(test::EngineTest& test) : Player(test, Logic, Table) {
    Files.LoadAppearanceSettings();
    Logic.Construct(Ports);
    QObject::connect(&Logic, &ICardGameCore::OnWin, [this](const RoundResult& result) { Wins.push_back(result); });
    QObject::connect(&Logic, &ICardGameCore::OnLose, [this] { ++Losses; });
    QObject::connect(&Logic, &ICardGameCore::OnNoHint, [this] { ++NoHintNotices; });
}

TableTest::TableTest() {
    test::WriteDealFiles(Paths(), test::ReversedDeal());
    Rig.emplace(*this);
}

void TableTest::Start() {
    Rig->Decks.Awake();
    Rig->Logic.Start();
    Rig->Player.WaitForCards();
}

// Neither map may name the Stock: each card placed is erased from there, and cards are matched
// without regard to their side, so the new entry would go too.
void TableTest::StartFrom(const Piles& open, const Piles& hidden, int step) {
    std::map<hint::CardsContainer, hint::Pile> piles;
    for (int card = 0; card < CardsInDeck; ++card)
        piles[Stock].emplace_back(static_cast<CardType>(card), true, false);
    // Covered cards go in first, which puts the open ones on top of them.
    for (const bool isOpen : {false, true}) {
        for (const auto& [key, cards] : isOpen ? open : hidden) {
            for (const CardType card : cards)
                std::erase(piles[Stock], piles[key].emplace_back(card, !isOpen, isOpen));
        }
    }
    const hint::GameState position(piles, step);
    // The saved game holds 100 points and 10 turns, and its undo history is emptied below.
    Rig->SavedGame.SaveGame(position, 100, 0, 10);
    Rig->Game.UndoItems = "[]";
    Start();
}

void TableTest::Relaunch(const Action& meanwhile) {
    // The rig goes while the engine stops, so `meanwhile` runs with no table alive and can change
    // the files that the next one reads.
    StopEngine([this] { Rig.reset(); });
    if (meanwhile)
        meanwhile();
    StartEngine();
    Rig.emplace(*this);
}

void TableTest::Win() {
    Rig->Player.WinQuickly();
    WaitUntilGone("winAnimation");
    StepFrames(2);
}

hint::CardsContainer TableTest::PileOf(CardType card) {
    // The two side flags are placeholders, since the lookup goes by the card alone.
    return Rig->Logic.GameState().GetCardContainerKey(hint::CardInfo(card, false, false));
}

std::vector<CardType> TableTest::OpenColumnCards() {
    std::vector<CardType> cards;
    for (const auto key : hint::PlaceContainers)
        for (const Card* card : Rig->Table.GetPile(key).Cards())
            if (card->ShowsFace())
                cards.push_back(card->Info().CardType);
    return cards;
}

// Compares the view with the logic as a whole, then checks each card's parent, place, side and
// scale. In a column every card must be visible, elsewhere just the last, as covered ones may be
// hidden.
void TableTest::ExpectTableShowsPosition() {
    Step(400ms);
    EXPECT_TRUE(Rig->Table.GetGameState() == Rig->Logic.GameState().Copy());
    for (const auto* pile : Rig->Table.Piles()) {
        for (const Card* card : pile->Cards()) {
            EXPECT_EQ(card->parentItem(), pile) << card->Name();
            EXPECT_LT(QLineF(card->Position(), pile->GetCardTargetPosition(*card)).length(), 0.01) << card->Name();
            EXPECT_NE(card->ShowsFace(), card->IsFaceDown()) << card->Name();
            EXPECT_EQ(card->scale(), 1) << card->Name();
            const bool mustShow = IsPlaceContainer(pile->Container()) || card == pile->Cards().back();
            EXPECT_TRUE(card->isVisible() || !mustShow) << card->Name();
        }
    }
}

} // namespace tavrin::cindra
