/*
 * Pins down the JSON text in which a game and its undo list are stored, and what the readers
 * accept or refuse. States come from Position or the reversed deck, go through ToJson, and are
 * read back by ReadGameState and ReadUndoItems. Damaged or older texts are made from good ones
 * with Replaced. A text that holds nothing gives an empty result, while one that is not a valid
 * game or list throws SavedFormError.
 */
#include "game/core/rules/hint_manager.h"
#include "game/core/rules/saved_form.h"
#include "positions.h"

namespace tavrin::cindra::hint::test {
namespace {

using enum CardsContainer;

// Only the first occurrence is changed. If there is none, replace throws out_of_range, so a test
// cannot go on with an unaltered text.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(SavedForm, WritesTheStoredFormat) {
    const GameState state = Position({{Place0, "#H2 HA"}}, 3);
    const std::string ace = R"({"CardType":0,"IsFaceDown":false,"IsPlayable":true})";
    const std::string two = R"({"CardType":1,"IsFaceDown":true,"IsPlayable":false})";
    EXPECT_EQ(ToJson(state),
              R"({"CardsLocation":{"Stock":[],"Waste":[],"Home0":[],"Home1":[],"Home2":[],"Home3":[],"Place0":[)" +
                  two + "," + ace + R"(],"Place1":[],"Place2":[],"Place3":[],"Place4":[],"Place5":[],"Place6":[]},)" +
                  R"("ClickCardsStep":3,"IsGameComplete":false,"IsAutoWinPossible":false,"PlayingCards":[)" + ace +
                  R"(],"DeckPossibleCards":[],"NextStackCard":null})");

    // The second is an entry of a game saved before the points were kept.
    const std::vector<UndoItem> items{{HintManager::GetValidMoves(state, false).front(), 10},
                                      {state.GetTurnStockMove(), std::nullopt}};
    const std::string json = ToJson(items);
    EXPECT_EQ(json,
              R"([{"PreviousCard":)" + two + R"(,"ActionCardContainerKey":5,"ActionCard":)" + ace +
                  R"(,"Target":1,"Priority":6,"Points":10},)" +
                  R"({"PreviousCard":null,"ActionCardContainerKey":0,"ActionCard":null,"Target":12,"Priority":0}])");
    // The entry without points must come back without them, not with 0, or the second text would
    // gain a member.
    EXPECT_EQ(ToJson(ReadUndoItems(json)), json);
}

TEST(SavedForm, ASavedGameCanBeUndoneToItsStart) {
    const GameState start(ReversedDeck(), 3);
    GameState state = start;
    std::vector<UndoItem> played;
    // emplace_back returns the stored entry, so the move played is the very one recorded.
    while (played.size() < 80)
        state.MakeMove(played.emplace_back(HintManager::GetValidMoves(state, true).front()).Move);

    GameState resumed = ReadGameState(ToJson(state)).value();
    EXPECT_EQ(resumed, state);
    // Undoing runs from the newest move to the oldest, since each move can be taken back only from
    // the position it led to.
    for (auto items = ReadUndoItems(ToJson(played)); !items.empty(); items.pop_back())
        resumed.UndoMove(items.back().Move);
    EXPECT_EQ(resumed, start);
}

TEST(SavedForm, ReadsNothingStoredAndOtherSpellings) {
    for (const char* nothing : {"", "null"}) {
        EXPECT_EQ(ReadGameState(nothing), std::nullopt);
        EXPECT_TRUE(ReadUndoItems(nothing).empty());
    }
    const GameState state(ReversedDeck(), 1);
    // A pile may be named by its number, here 12 for Stock, and member names match whatever their
    // case.
    EXPECT_EQ(ReadGameState(Replaced(Replaced(ToJson(state), "Stock", "12"), "ClickCards", "clickcards")), state);

    // A member that a reader does not know is passed over, as older readers pass over the points.
    const std::vector<UndoItem> turn{{state.GetTurnStockMove(), 5}};
    EXPECT_EQ(ReadUndoItems(Replaced(ToJson(turn), R"("Points")", R"("Later":[{}],"points")")), turn);
}

TEST(SavedForm, RefusesWhatIsNotAGame) {
    const std::string good = ToJson(GameState(ReversedDeck(), 1));
    for (const std::string& bad : {
             // Besides broken JSON these are well-formed texts with a wrong content: a single card
             // instead of a deck, card 50 twice and 51 missing, a pile absent, unknown or given
             // twice (12 is Stock again), and a step of 2. 4294967347 is 2^32 + 51 and would pass
             // for card 51 if it were cut to 32 bits.
             good.substr(0, good.size() / 2),
             std::string("[]"),
             ToJson(Position({{Place0, "HA"}})),
             Replaced(good, R"("CardType":51)", R"("CardType":50)"),
             Replaced(good, R"("CardType":51)", R"("CardType":4294967347)"),
             Replaced(good, R"("Waste":[],)", ""),
             Replaced(good, R"("Waste")", R"("Unknown")"),
             Replaced(good, R"("Waste")", R"("12")"),
             Replaced(good, R"("ClickCardsStep":1)", R"("ClickCardsStep":2)"),
         })
        EXPECT_THROW(ReadGameState(bad), SavedFormError) << bad.substr(0, 120);

    // Containers -1 and 14 and card 52 lie just outside their ranges, the last card being 51.
    // Points must be a number, and one that is not too large.
    for (const char* bad : {"{}", "[null]", R"([{"ActionCardContainerKey":5,"Target":14}])",
                            R"([{"ActionCardContainerKey":-1,"Target":1}])",
                            R"([{"ActionCardContainerKey":5,"ActionCard":{"CardType":52},"Target":1}])",
                            R"([{"ActionCardContainerKey":12,"Target":13,"Points":"10"}])",
                            R"([{"ActionCardContainerKey":12,"Target":13,"Points":1e12}])"})
        EXPECT_THROW(ReadUndoItems(bad), SavedFormError) << bad;
}

} // namespace
} // namespace tavrin::cindra::hint::test
