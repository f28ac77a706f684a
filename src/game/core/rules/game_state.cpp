/*
 * Builds a Klondike position and answers questions about it from its piles. Both constructors and
 * Copy finish with SetToValidState, which turns up the top cards and marks what may be picked up;
 * queries that read those flags depend on it having run since the cards last moved. Searches for a
 * card compare identity alone, while operator== also compares the flags.
 */
#include "game/core/rules/game_state.h"

#include <algorithm>
#include <bitset>

namespace tavrin::cindra::hint {

using enum CardsContainer;

GameState::GameState(const DeckConfig& deckConfig, int clickCardsStep) : m_ClickCardsStep(clickCardsStep) {
    Pile& stock = At(Stock);
    for (const CardConfig card : deckConfig.Cards)
        stock.emplace_back(card);
    // Place0 receives one card and Place6 seven, 28 in all, which leaves 24 of a full deck in the
    // stock. A shorter deck just stops dealing when the stock runs out.
    for (std::size_t place = 0; place < PlaceContainers.size(); ++place)
        for (std::size_t dealt = 0; dealt <= place && !stock.empty(); ++dealt)
            ChangeCardPosition(stock.back(), PlaceContainers[place]);
    SetToValidState();
}

GameState::GameState(const std::map<CardsContainer, Pile>& cardsLocation, int clickCardsStep)
    : m_ClickCardsStep(clickCardsStep) {
    // Walking AllContainers rather than the map ignores any pile listed under Unknown.
    for (const CardsContainer key : AllContainers)
        if (const auto pile = cardsLocation.find(key); pile != cardsLocation.end())
            At(key) = pile->second;
    SetToValidState();
}

GameState GameState::Copy() const {
    GameState copy = *this;
    copy.SetToValidState();
    return copy;
}

bool GameState::operator==(const GameState& other) const {
    // CardInfo's own equality ignores the flags, so they are compared here as well.
    const auto liesAlike = [](const CardInfo& a, const CardInfo& b) {
        return a == b && a.IsFaceDown == b.IsFaceDown && a.IsPlayable == b.IsPlayable;
    };
    return m_ClickCardsStep == other.m_ClickCardsStep && std::ranges::all_of(AllContainers, [&](CardsContainer key) {
               return std::ranges::equal(GetCardsContainer(key), other.GetCardsContainer(key), liesAlike);
           });
}

CardsContainer GameState::GetCardContainerKey(std::optional<CardInfo> card) const {
    if (card)
        for (const CardsContainer key : AllContainers)
            if (GetCardIndex(GetCardsContainer(key), *card) >= 0)
                return key;
    return Unknown;
}

int GameState::GetCardIndex(const Pile& container, const CardInfo& card) {
    const auto found = std::ranges::find(container, card);
    return found == container.end() ? -1 : static_cast<int>(found - container.begin());
}

// Only the pile sizes are checked; that each home holds one suit in order is left to the rules for
// moves.
bool GameState::IsGameComplete() const {
    return std::ranges::all_of(HomeContainers,
                               [this](CardsContainer key) { return GetCardsContainer(key).size() == CardsInSuit; });
}

bool GameState::IsAutoWinPossible() const {
    const std::size_t deckCards = GetCardsContainer(Stock).size() + GetCardsContainer(Waste).size();
    // Drawing one at a time brings each deck card to the top in turn. Drawing three, two remaining
    // cards would turn together and one would cover the other, so at most one may be left.
    return GetPlacesFaceDownCardsCount() == 0 && (m_ClickCardsStep == 1 || deckCards < 2);
}

std::vector<CardInfo> GameState::PlayingCards() const {
    std::vector<CardInfo> cards;
    cards.reserve(CardsInDeck);
    for (const CardsContainer key : AllContainers)
        std::ranges::copy_if(GetCardsContainer(key), std::back_inserter(cards), &CardInfo::IsPlayable);
    return cards;
}

// Works out the reachable cards by index, without playing the turns. The result starts with the
// current waste top and keeps the order in which cards are first found, each listed once.
std::vector<CardInfo> GameState::DeckPossibleCards() const {
    const Pile& stock = GetCardsContainer(Stock);
    const Pile& waste = GetCardsContainer(Waste);
    const int stockSize = static_cast<int>(stock.size());
    const int total = stockSize + static_cast<int>(waste.size());

    std::vector<CardInfo> cards;
    cards.reserve(total);
    std::bitset<CardsInDeck> listed;
    const auto list = [&](const CardInfo& card) {
        const auto bit = static_cast<std::size_t>(card.CardType);
        if (!listed.test(bit))
            cards.push_back(card);
        listed.set(bit);
    };

    if (!waste.empty())
        list(waste.back());
    // The last turn of a pass may hold fewer cards than a full step, but it always ends with the
    // bottom stock card on top of the waste.
    if (!stock.empty())
        list(stock.front());
    // Cards are drawn from the back, so with 7 in the stock and a step of 3 the tops are at index
    // 4, then 1; the leftover index 0 was listed above.
    for (int i = stockSize - m_ClickCardsStep; i >= 0; i -= m_ClickCardsStep)
        list(stock[i]);
    // In the next pass the waste lies upside down on what is now the stock.
    for (int i = total - m_ClickCardsStep; i >= 0; i -= m_ClickCardsStep)
        list(i < stockSize ? stock[i] : waste[total - 1 - i]);
    return cards;
}

std::optional<CardInfo> GameState::NextStackCard() const {
    const Pile& stock = GetCardsContainer(Stock);
    return stock.empty() ? std::nullopt : std::optional(stock.back());
}

// The card looked at is the one directly beneath `card` in its column. A column's bottom card, or
// a card outside the columns, gives false.
bool GameState::IsNextCardFaceDown(const CardInfo& card) const {
    for (const CardsContainer key : PlaceContainers) {
        const Pile& place = GetCardsContainer(key);
        if (const int index = GetCardIndex(place, card); index >= 0)
            return index > 0 && place[index - 1].IsFaceDown;
    }
    return false;
}

bool GameState::IsFirstPlaceCard(const CardInfo& card) const {
    return std::ranges::any_of(PlaceContainers, [&](CardsContainer key) {
        const Pile& place = GetCardsContainer(key);
        return !place.empty() && place.front() == card;
    });
}

// Counts the columns that are empty or already start with an open, playable King. Three such Kings
// and one empty column make four, so a further empty place would serve no King.
bool GameState::HasMeaningEmptyPlace() const {
    constexpr int kings = 4;
    const auto housesKing = [this](CardsContainer key) {
        const Pile& place = GetCardsContainer(key);
        return place.empty() ||
               (place.front().Value() == KingValue && !place.front().IsFaceDown && place.front().IsPlayable);
    };
    return std::ranges::count_if(PlaceContainers, housesKing) < kings;
}

int GameState::GetPlacesFaceDownCardsCount() const {
    int count = 0;
    for (const CardsContainer key : PlaceContainers)
        count += static_cast<int>(std::ranges::count_if(GetCardsContainer(key), &CardInfo::IsFaceDown));
    return count;
}

void GameState::SetContainerCardsState(Pile& container, bool isPlayable, bool isFaceDown) {
    for (CardInfo& card : container) {
        card.IsPlayable = isPlayable;
        card.IsFaceDown = isFaceDown;
    }
}

// Safe to repeat, as it derives the flags from the current piles. In a column only the top card
// changes, so covered cards keep their flags; the other piles are reset whole.
void GameState::SetToValidState() {
    for (const CardsContainer key : AllContainers) {
        Pile& pile = At(key);
        if (pile.empty())
            continue;
        // Clears the mark of a former top card before the new one is set; only the stock lies face
        // down.
        if (!IsPlaceContainer(key))
            SetContainerCardsState(pile, false, key == Stock);
        if (key == Stock) {
            // The stock's mark goes to its bottom card, the one that ends each pass on top of the
            // waste. It stays face down, and PlayingCards includes it.
            pile.front().IsPlayable = true;
        } else {
            pile.back().IsPlayable = true;
            pile.back().IsFaceDown = false;
        }
    }
}

} // namespace tavrin::cindra::hint
