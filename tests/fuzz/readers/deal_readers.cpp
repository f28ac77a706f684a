#include "game/core/deals/decks.h"
#include "game/core/deals/levels.h"
#include "game/core/rules/game_state.h"
#include "protocol/messages.h"
#include "readers.h"

#include <level.pb.h>

namespace tavrin::cindra::fuzz {
namespace {

void ReadDeckSet(std::string_view bytes) {
    Decks decks("Levels");
    if (!decks.Load(bytes))
        return;
    // Every deal that a deck set lets in can be dealt, and the set is written back as it was read.
    const auto set = proto::ParseFrom<protocol::DeckSet>(bytes);
    for (int id = 0; id < set.decks_size(); ++id) {
        int position = id;
        const hint::GameState dealt(decks.GetDeskConfig(position), 1);
        Expect(dealt.GetCardsContainer(hint::CardsContainer::Stock).size() == 24,
               "a deal leaves 24 cards in the stock");
    }
    Decks stored("Levels");
    Expect(stored.Load(decks.Serialize()) && stored.Serialize() == decks.Serialize(), "a deck set reads back");
}

void ReadLevelMap(std::string_view bytes) {
    Levels levels("GameDifficultyCurve");
    if (!levels.Load(bytes))
        return;
    const auto map = proto::ParseFrom<protocol::PlayerLevels>(bytes);
    for (const auto& [level, ids] : map.decks())
        for (int index = -1; index <= ids.deckids_size(); ++index) {
            levels.GetDeckId(static_cast<int>(level), index);
            const int valid = levels.ValidateIndex(static_cast<int>(level), index);
            Expect(valid >= 0 && (valid < ids.deckids_size() || valid == 0), "a valid index lies in its level");
        }
    levels.GetRandomDeckId();
    Levels stored("GameDifficultyCurve");
    Expect(stored.Load(levels.Serialize()) && stored.Serialize() == levels.Serialize(), "a level map reads back");
}

} // namespace

// The same bytes as a deck set and as a level map: a file may have been swapped for the other kind.
void ReadDealFile(std::string_view bytes) {
    RequireServices();
    ReadDeckSet(bytes);
    ReadLevelMap(bytes);
}

} // namespace tavrin::cindra::fuzz
