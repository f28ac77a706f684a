/*
 * Translates deals and level maps between protobuf messages and the game's own structs, in both
 * directions. ParseDecks and SerializeDecks build on the single-card and single-deck conversions
 * to handle whole files. Only ParseDecks checks the content; the other conversions take what they
 * are given.
 */
#include "game/core/deals/format/deal_format.h"

#include "protocol/messages.h"

#include <fmt/core.h>
#include <level.pb.h>

#include <algorithm>

namespace tavrin::cindra {

CardConfig ConvertCardToGeneral(const protocol::Card& card) {
    // The casts map by number, so both enums must give the same number to the same value and suit.
    return {static_cast<CardConfigValue>(card.value()), static_cast<CardConfigSuit>(card.suit())};
}

DeckConfig ConvertDeckToGeneral(const protocol::Deck& deck) {
    DeckConfig config{.Id = static_cast<int>(deck.id())};
    config.Cards.reserve(deck.cards_size());
    std::ranges::transform(deck.cards(), std::back_inserter(config.Cards), ConvertCardToGeneral);
    return config;
}

protocol::Card ConvertToProtoCard(CardConfig card) {
    protocol::Card message;
    message.set_value(static_cast<protocol::Card::Value>(card.Value));
    message.set_suit(static_cast<protocol::Card::Suit>(card.Suit));
    return message;
}

std::vector<DeckConfig> ToDecks(const protocol::DeckSet& set) {
    std::vector<DeckConfig> decks;
    decks.reserve(set.decks_size());
    std::ranges::transform(set.decks(), std::back_inserter(decks), ConvertDeckToGeneral);
    return decks;
}

std::vector<LevelData> ToLevelsData(const protocol::PlayerLevels& levels) {
    std::vector<LevelData> result;
    for (const auto& [key, ids] : levels.decks())
        result.push_back({static_cast<int>(key), {ids.deckids().begin(), ids.deckids().end()}});
    // A protobuf map has no defined iteration order, so the sort is what makes the result
    // repeatable.
    std::ranges::sort(result, {}, &LevelData::Key);
    return result;
}

// Ids are appended to the entry of their key, so two items with the same Key end up merged into
// one level.
protocol::PlayerLevels ToPlayerLevels(std::span<const LevelData> levels) {
    protocol::PlayerLevels message;
    for (const LevelData& level : levels)
        (*message.mutable_decks())[level.Key].mutable_deckids()->Add(level.Values.begin(), level.Values.end());
    return message;
}

std::vector<DeckConfig> ParseDecks(std::string_view bytes) {
    auto decks = ToDecks(proto::ParseFrom<protocol::DeckSet>(bytes));
    // Empty input parses as a valid message without fields, so it has to be refused here.
    if (decks.empty())
        throw proto::ParseError("the deck set holds no deal");
    // The number reported is the deal's position from 0, which is its deck id in the set, not its
    // Id field.
    if (const auto broken = std::ranges::find_if_not(decks, IsFullDeck); broken != decks.end())
        throw proto::ParseError(fmt::format("deal {} is not the 52 distinct cards", broken - decks.begin()));
    return decks;
}

std::string SerializeDecks(std::span<const DeckConfig> decks) {
    protocol::DeckSet set;
    for (const DeckConfig& config : decks) {
        protocol::Deck& deck = *set.add_decks();
        deck.set_id(config.Id);
        for (const CardConfig card : config.Cards)
            *deck.add_cards() = ConvertToProtoCard(card);
    }
    return proto::ToByteArray(set);
}

} // namespace tavrin::cindra
