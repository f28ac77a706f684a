/*
 * Writes a position and its undo list as JSON and reads them back with checks. For writing, the
 * Write overloads build values that ToJson dumps. For reading, Parse makes a tree, Member finds
 * entries in it, and the Read functions pass each value through Require before turning it into a
 * card, pile or move. A broken rule surfaces as SavedFormError, so the caller never gets a
 * half-read position.
 */
#include "game/core/rules/saved_form.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <bitset>
#include <limits>

namespace tavrin::cindra::hint {
namespace {

using Json = nlohmann::ordered_json;

Json Write(const std::optional<CardInfo>& card) {
    if (!card)
        return nullptr;
    return {{"CardType", card->CardType}, {"IsFaceDown", card->IsFaceDown}, {"IsPlayable", card->IsPlayable}};
}

Json Write(const Move& move) {
    // Each inner pair starts with a string, so the library makes an object of the list and not an
    // array.
    return {{"PreviousCard", Write(move.PreviousCard)},
            {"ActionCardContainerKey", move.ActionCardContainerKey},
            {"ActionCard", Write(move.ActionCard)},
            {"Target", move.Target},
            {"Priority", move.Priority}};
}

Json Write(const UndoItem& item) {
    Json entry = Write(item.Move);
    // Missing points are left out and not written as null.
    if (item.Points)
        entry["Points"] = *item.Points;
    return entry;
}

Json WriteAll(const auto& items) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json array = Json::array();
    for (const auto& item : items)
        array.push_back(Write(item));
    return array;
}

void Require(bool condition, std::string_view expectation) {
    if (!condition)
        throw SavedFormError(fmt::format("unreadable saved game: expected {}", expectation));
}

Json Parse(std::string_view text) {
    // The parser would throw on an empty text, so it is mapped to the same null that the text
    // "null" gives.
    if (text.empty())
        return nullptr;
    try {
        // Library errors are turned into SavedFormError, so callers have one type to catch.
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw SavedFormError(fmt::format("unreadable saved game: {}", error.what()));
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Only A to Z are folded, independent of the locale.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// Null when the object has no such member.
const Json& Member(const Json& object, std::string_view name) {
    // Static, because the function returns a reference that must outlive the call.
    static const Json absent;
    Require(object.is_object(), "an object");
    // Names are compared without case, so the library's own lookup will not do; the first match
    // wins.
    for (auto member = object.begin(); member != object.end(); ++member)
        if (EqualsIgnoringCase(member.key(), name))
            return *member;
    return absent;
}

int ReadInteger(const Json& object, std::string_view name, int min, int max) {
    const Json& value = Member(object, name);
    // The range is checked on the double, before the narrowing: 4294967296 fails here, whereas
    // get<int> could wrap it to 0. A fraction such as 1.5 is no integer and fails too.
    Require(value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max,
            fmt::format("{} from {} to {}", name, min, max));
    return value.get<int>();
}

bool ReadFlag(const Json& object, std::string_view name) {
    const Json& value = Member(object, name);
    Require(value.is_boolean() || value.is_null(), "true or false");
    // A missing or null flag compares unequal to true and so reads as false.
    return value == true;
}

CardInfo ReadCard(const Json& card) {
    return {static_cast<CardType>(ReadInteger(card, "CardType", 0, CardsInDeck - 1)), ReadFlag(card, "IsFaceDown"),
            ReadFlag(card, "IsPlayable")};
}

std::optional<CardInfo> ReadOptionalCard(const Json& card) {
    return card.is_null() ? std::nullopt : std::optional(ReadCard(card));
}

CardsContainer ReadContainer(const Json& move, std::string_view name) {
    return static_cast<CardsContainer>(ReadInteger(move, name, 0, static_cast<int>(CardsContainer::Waste)));
}

CardsContainer ReadPileName(std::string_view name) {
    const auto key = std::ranges::find_if(AllContainers, [&](CardsContainer candidate) {
        // A pile may be keyed by its name in any case or by its number in decimal digits.
        return EqualsIgnoringCase(name, ToString(candidate)) || name == std::to_string(static_cast<int>(candidate));
    });
    // Has to stand before the dereference, as an unknown name leaves the end iterator.
    Require(key != AllContainers.end(), "the name of a pile");
    return *key;
}

std::map<CardsContainer, Pile> ReadPiles(const Json& location) {
    Require(location.is_object() && location.size() == AllContainers.size(), "13 piles");
    std::map<CardsContainer, Pile> piles;
    std::bitset<CardsInDeck> seen;
    for (const auto& [name, cards] : location.items()) {
        Require(cards.is_array(), "a list of cards");
        Pile& pile = piles[ReadPileName(name)];
        for (const Json& card : cards) {
            // ReadCard has already limited the type to the deck, so it is a valid index into the
            // bitset.
            const auto bit = static_cast<std::size_t>(pile.emplace_back(ReadCard(card)).CardType);
            Require(!seen[bit], "each card once");
            seen.set(bit);
        }
    }
    // The size check above counts members only. One pile given twice, once by name and once by
    // number, would pass it, but the two merge into a single map entry and fail here.
    Require(piles.size() == AllContainers.size(), "each pile once");
    Require(seen.all(), "52 cards");
    return piles;
}

std::optional<int> ReadOptionalInteger(const Json& object, std::string_view name) {
    using Limits = std::numeric_limits<int>;
    if (Member(object, name).is_null())
        return std::nullopt;
    return ReadInteger(object, name, Limits::min(), Limits::max());
}

UndoItem ReadUndoItem(const Json& entry) {
    Move move(ReadOptionalCard(Member(entry, "PreviousCard")), ReadContainer(entry, "ActionCardContainerKey"),
              ReadOptionalCard(Member(entry, "ActionCard")), ReadContainer(entry, "Target"));
    // Without a stored priority the move keeps its default of 0, which is not useful.
    move.Priority = ReadOptionalInteger(entry, "Priority").value_or(move.Priority);
    return {move, ReadOptionalInteger(entry, "Points")};
}

} // namespace

std::string ToJson(const GameState& gameState) {
    Json piles;
    for (const CardsContainer key : GameState::GetCardContainerKeys())
        piles[std::string(ToString(key))] = WriteAll(gameState.GetCardsContainer(key));
    // Only CardsLocation and ClickCardsStep are read back by ReadGameState; the other members are
    // output only.
    const Json state{{"CardsLocation", piles},
                     {"ClickCardsStep", gameState.ClickCardsStep()},
                     {"IsGameComplete", gameState.IsGameComplete()},
                     {"IsAutoWinPossible", gameState.IsAutoWinPossible()},
                     {"PlayingCards", WriteAll(gameState.PlayingCards())},
                     {"DeckPossibleCards", WriteAll(gameState.DeckPossibleCards())},
                     {"NextStackCard", Write(gameState.NextStackCard())}};
    return state.dump();
}

std::string ToJson(std::span<const UndoItem> items) {
    return WriteAll(items).dump();
}

std::optional<GameState> ReadGameState(std::string_view json) {
    const Json state = Parse(json);
    if (state.is_null())
        return std::nullopt;
    const int step = ReadInteger(state, "ClickCardsStep", 1, 3);
    // The range above lets 2 through, so it is excluded separately.
    Require(step != 2, "a step of 1 or 3");
    return GameState(ReadPiles(Member(state, "CardsLocation")), step);
}

std::vector<UndoItem> ReadUndoItems(std::string_view json) {
    const Json entries = Parse(json);
    Require(entries.is_array() || entries.is_null(), "a list of moves");
    std::vector<UndoItem> items;
    // Iterating over null yields no entries, which gives the empty list.
    for (const Json& entry : entries)
        items.push_back(ReadUndoItem(entry));
    return items;
}

} // namespace tavrin::cindra::hint
