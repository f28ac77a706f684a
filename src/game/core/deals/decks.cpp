/*
 * Keeps a deck set in memory, hands out its deals by position and converts the set to and from the
 * bytes of its file.
 */
#include "game/core/deals/decks.h"

#include "engine/random.h"
#include "game/core/deals/deals_log.h"
#include "game/core/deals/deck_data.h"
#include "protocol/messages.h"

namespace tavrin::cindra {

DeckConfig Decks::GetDeskConfig(int& deskId) const {
    if (deskId >= 0 && deskId < std::ssize(m_Decks))
        return m_Decks[deskId];
    DealsLog().Warning("Desk id no exist {DeckId}", deskId);
    return GetRandomDeskConfig(deskId);
}

DeckConfig Decks::GetRandomDeskConfig(int& deskId) const {
    deskId = Random::Instance().Range(0, static_cast<int>(m_Decks.size()));
    // The checked access throws on an empty set, where no position is valid.
    return m_Decks.at(deskId);
}

std::string Decks::Serialize() const {
    return SerializeDecks(m_Decks);
}

bool Decks::Load(std::string_view bytes) {
    try {
        // ParseDecks throws before the assignment takes place, so a failed load leaves the old
        // deals untouched.
        SetNewDeskData(ParseDecks(bytes));
        return true;
    } catch (const proto::ParseError& error) {
        DealsLog().Warning(error, "Unusable data for {Name}", m_Name);
        return false;
    }
}

void Decks::LoadBuiltIn(const std::filesystem::path& asset) {
    SetNewDeskData(DeckData::ReadDeckSet(asset).Decks);
}

} // namespace tavrin::cindra
