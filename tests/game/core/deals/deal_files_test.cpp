/*
 * Pins down the stored forms of deals: the bytes of a deck set, the map from levels to deal ids,
 * and the yearly daily packs. The level map and the deck sets are loaded from bytes and then asked
 * for ids both inside and outside their range, with the logged warnings as part of the expected
 * result.
 */
#include "deals_fixture.h"

namespace tavrin::cindra {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

using DealFiles = DealsTest;

TEST_F(DealFiles, CardsHaveTheNumbersOfTheFileFormat) {
    const DeckConfig deck{5, {ToCardConfig(CardType::CA), ToCardConfig(CardType::DQ), ToCardConfig(CardType::HA)}};
    // The s suffix keeps the zero byte inside the text, where a plain C string would end.
    EXPECT_EQ(SerializeDecks({&deck, 1}), "\x0A\x0E\x08\x05\x12\x00\x12\x04\x08\x0B\x10\x01\x12\x02\x10\x02"s);
    // A suit number outside the known ones is read as hearts, not refused.
    EXPECT_EQ(ToCardType({CardConfigValue::Two, static_cast<CardConfigSuit>(7)}), CardType::H2);
}

TEST_F(DealFiles, ALevelMapAnswersOnlyForWhatItLists) {
    protocol::PlayerLevels map = ToPlayerLevels(std::vector<LevelData>{{0, {7, 8}}, {1, {}}});
    map.set_version(3);
    (*map.mutable_decks())[2].add_deckids((1LL << 32) + 5);
    Levels levels("Levels");
    ASSERT_TRUE(levels.Load(proto::ToByteArray(map)));
    // The failed load must leave the map in place: Serialize below still gives all of it, version
    // included.
    EXPECT_FALSE(levels.Load(""));

    EXPECT_EQ(levels.Serialize(), proto::ToByteArray(map));
    EXPECT_EQ(levels.GetDeckId(0, 1), 8);
    // The stored id was 2^32 + 5, and only its low 32 bits are kept.
    EXPECT_EQ(levels.GetDeckId(2), 5);
    EXPECT_EQ(levels.ValidateIndex(0, 1), 1);
    // Level 0 has two deals, so index 2 is past the end and falls back to 0.
    EXPECT_EQ(levels.ValidateIndex(0, 2), 0);
    // A level that is not there, a level without deals, and an index past the end.
    for (const auto& [level, index] : {std::pair(10, 0), std::pair(1, 0), std::pair(0, 2)})
        EXPECT_EQ(levels.GetDeckId(level, index), NoDeckId);
    EXPECT_THAT(Warnings(), ElementsAre("No PlayerLevels in data", "Levels does`t contain level = 10",
                                        "1 list is empty!", "2 is no valid current max index = 1"));
}

TEST_F(DealFiles, ALevelMapThatSkipsALevelIsRefusedAndTheLastOneStays) {
    Levels levels("Levels");
    ASSERT_TRUE(levels.Load(proto::ToByteArray(ToPlayerLevels(std::vector<LevelData>{{0, {7}}, {1, {8}}}))));
    // Levels have to run from 0 without a gap. These lists lack level 1, level 0, and level 1
    // again, with -1 in its place.
    for (const auto& numbers : {std::vector{0, 2}, std::vector{1, 2}, std::vector{0, -1}}) {
        std::vector<LevelData> gapped;
        gapped.reserve(numbers.size());
        for (const int level : numbers)
            gapped.push_back({level, {100 + level}});
        EXPECT_FALSE(levels.Load(proto::ToByteArray(ToPlayerLevels(gapped)))) << numbers.back();
    }
    // The refused maps hold ids around 100, so a draw other than 7 or 8 would show that one of
    // them got in.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_THAT(levels.GetRandomDeckId(), testing::AnyOf(7, 8));
    EXPECT_THAT(Warnings(),
                ElementsAre("The level map has no level 1 of its 2", "The level map has no level 0 of its 2",
                            "The level map has no level 1 of its 2"));
}

TEST_F(DealFiles, AnIdOutsideADeckSetGivesOneOfItsDealsAndBecomesItsId) {
    Decks decks("GlobalDeck");
    ASSERT_TRUE(decks.Load(DeckSetBytes(50, 3)));
    // The set holds ids 50 to 52 at positions 0 to 2. GetDeskConfig takes the position by
    // reference and may change it.
    int id = 2;
    EXPECT_EQ(decks.GetDeskConfig(id).Id, 52);
    for (const int outside : {3, -1}) {
        id = outside;
        // The id becomes the position of the deal given in its place.
        const int dealt = decks.GetDeskConfig(id).Id;
        EXPECT_EQ(dealt, 50 + id) << outside;
    }
    EXPECT_THAT(Warnings(), ElementsAre("Desk id no exist 3", "Desk id no exist -1"));
}

TEST_F(DealFiles, ADailyPackHasADealForEachDay) {
    // 2028 is a leap year.
    EXPECT_EQ(DecksData::ReadYear(2028).Decks.size(), 366u);
    EXPECT_THROW(DecksData::ReadYear(deal_files::LastDailyYear + 1), FileError);
}

} // namespace
} // namespace tavrin::cindra
