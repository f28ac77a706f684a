/*
 * Builds the piles and cards, owns them, and turns a game state into card movements. A new state
 * goes to every pile at once, and each pile reports back when it has settled; the last report runs
 * the waiting callbacks. GetGameState goes the other way and reads the state from the piles.
 * Hinted items are noted as they signal, so that ending the hints reaches just those. SetPlayer
 * must come before the first touch, since the player is used without a check.
 */
#include "game/core/views/table_view.h"

#include "engine/display.h"
#include "engine/stage.h"
#include "game/core/ports/i_current_themes.h"
#include "game/core/ports/i_customization_listener.h"
#include "game/core/records/options_game_data.h"
#include "game/core/views/card.h"
#include "game/core/views/childs_checker.h"
#include "game/core/views/home_controller.h"
#include "game/core/views/i_card_player.h"
#include "game/core/views/place_controller.h"
#include "game/core/views/stock_controller.h"
#include "game/core/views/waste_controller.h"

namespace tavrin::cindra {

using hint::CardsContainer;

TableView::TableView(GameUserData& gameUserData, const OptionsGameData& options, const ICurrentThemes& themes,
                     const ICustomizationListener& customization)
    : m_Layout(Display::Instance().GetDevice()), m_IsLeftHanded(options.LeftHanded) {
    m_Root.setObjectName("table");
    m_Root.setSize(Display::Instance().Size());
    m_Root.setParentItem(&Stage::Instance().LayerItem(Layer::Table));
    m_EasyToWin = View(m_Root, "Cindra.Views/EasyToWinBadge", nullptr, {{"tableBottom", m_Layout.Area.bottom()}});
    // The middle of seven columns is its own mirror image (6 - 3 = 3), so the heap fits either
    // hand and PlacePiles need not move it.
    m_ReshuffleCards.setPosition(m_Layout.Origin(CardsContainer::Place3, false, DrawMode::DrawOne));
    m_ReshuffleCards.setZ(1);
    m_MovingCards.setZ(2);
    // The layer above the table has the table's coordinates.
    m_RaisedCards.setObjectName("raisedCards");
    m_RaisedCards.setSize(m_Root.size());
    m_RaisedCards.setParentItem(&Stage::Instance().LayerItem(Layer::TableTop));

    // The piles come first because AddCards goes through them to create the checkers.
    AddPiles(gameUserData);
    AddCards(gameUserData, themes, customization);
}

TableView::~TableView() {
    // Cards go before the piles that hold them, and a card in the hand must not be dropped on the way.
    for (Card* card : m_AllCards)
        card->Touch().Forget();
    // Popping from the back undoes the order of creation: checkers, then cards, then piles. The
    // vector's own destructor promises no such order.
    while (!m_Owned.empty())
        m_Owned.pop_back();
}

template <class Pile, class... Arguments>
Pile& TableView::AddPile(Arguments&&... arguments) {
    auto pile = std::make_unique<Pile>(std::forward<Arguments>(arguments)...);
    Pile& added = *pile;
    connect(&added, &TableItem::hinted, this, [this, &added] { NoteHinted(added); });
    m_Piles.push_back(&added);
    // Moving the pointer does not move the pile, so the address in m_Piles and in the lambda stays
    // good.
    m_Owned.push_back(std::move(pile));
    return added;
}

void TableView::AddPiles(const GameUserData& gameUserData) {
    for (const CardsContainer key : hint::HomeContainers)
        AddPile<HomeController>(key, m_Root, m_Layout.CardSize, gameUserData);
    for (const CardsContainer key : hint::PlaceContainers)
        AddPile<PlaceController>(key, m_Root, m_Layout);
    const auto& stock = AddPile<StockController>(m_Root, m_Layout.CardSize);
    // The player is looked up at the click, as it is not yet set when the piles are built.
    connect(&stock, &StockController::OnClick, this, [this] { m_Player->TurnStock(); });
    m_Waste = &AddPile<WasteController>(m_Root, m_Layout);
    // Has to wait for the waste, whose DrawMode it reads.
    PlacePiles();
}

void TableView::AddCards(GameUserData& gameUserData, const ICurrentThemes& themes,
                         const ICustomizationListener& listener) {
    // Cards are added in the order of their type, which GetCard uses as the index.
    for (int type = 0; type < CardsInDeck; ++type) {
        auto card = std::make_unique<Card>(static_cast<CardType>(type), *this, gameUserData,
                                           themes.GetCurrentCardFace(), themes.GetCurrentCardBack());
        connect(&listener, &ICustomizationListener::OnFacePackChanged, card.get(), &Card::SetFace);
        connect(&listener, &ICustomizationListener::OnShirtPackChanged, card.get(), &Card::SetShirt);
        connect(card.get(), &TableItem::hinted, this, [this, hinted = card.get()] {
            NoteHinted(*hinted);
            RaiseHinted(*hinted);
        });
        connect(card.get(), &TableItem::hintFaded, this, &TableView::LowerHinted);
        m_AllCards.push_back(card.get());
        m_Owned.push_back(std::move(card));
    }
    for (auto* pile : m_Piles)
        if (!IsPlaceContainer(pile->Container()))
            m_Owned.push_back(std::make_unique<ChildsChecker>(*pile));
}

// Shifted by half a card, so that the middle of the card is what stays within the area. A card of
// 100 by 140 may have its corner 50 to the left of the area and 70 above it.
QRectF TableView::CardsMovingArea() const {
    const QSizeF half = m_Layout.CardSize / 2;
    return m_Layout.Area.translated(-half.width(), -half.height());
}

Card& TableView::GetCard(CardType type) const {
    return *m_AllCards.at(static_cast<std::size_t>(type));
}

std::vector<Card*> TableView::GetCards(const hint::Pile& pile) const {
    std::vector<Card*> cards;
    for (const hint::CardInfo& card : pile)
        cards.push_back(&GetCard(card.CardType));
    return cards;
}

CardsContainerController& TableView::GetPile(CardsContainer key) const {
    const auto found = std::ranges::find(m_Piles, key, &CardsContainerController::Container);
    // For a key without a pile the index equals the size, and at() throws.
    return *m_Piles.at(found - m_Piles.begin());
}

std::vector<PlaceController*> TableView::GetPlaceControllers() const {
    std::vector<PlaceController*> places;
    for (auto* pile : m_Piles)
        if (auto* place = qobject_cast<PlaceController*>(pile))
            places.push_back(place);
    return places;
}

hint::GameState TableView::GetGameState() const {
    std::map<CardsContainer, hint::Pile> piles;
    for (const auto* pile : m_Piles)
        piles[pile->Container()] = pile->GetCardsStack();
    return hint::GameState(piles, GetClickCardsStep(m_Waste->DrawMode));
}

void TableView::SetLeftHanded(bool isLeftHanded) {
    m_IsLeftHanded = isLeftHanded;
    PlacePiles();
}

void TableView::SetDrawMode(DrawMode mode) {
    m_Waste->DrawMode = mode;
    // For the left hand the waste's place depends on the mode, as its fan needs room beside the
    // stock.
    PlacePiles();
}

void TableView::PlacePiles() {
    for (auto* pile : m_Piles)
        pile->SetOrigin(m_Layout.Origin(pile->Container(), m_IsLeftHanded, m_Waste->DrawMode));
}

void TableView::GatherCards() {
    m_ContainersToUpdate.clear();
    m_OnAllContainersUpdated.clear();
    for (auto* pile : m_Piles)
        pile->Clear();
    EndHints();

    hint::Pile deck;
    for (Card* card : m_AllCards) {
        card->Touch().Forget();
        card->ClearTarget();
        // The deck grows in step with m_AllCards, so that the two lists given to the stock below
        // match card by card.
        card->UpdateValue(deck.emplace_back(card->Info().CardType, true, false), false);
        card->SetActive(true);
    }
    auto& stock = GetPile(CardsContainer::Stock);
    stock.UpdateCards(m_AllCards, deck, {}, {.ForceMove = true});
    stock.Clear();
}

void TableView::UpdateContainers(const hint::GameState& state, CardMotion motion, Action onSettled) {
    // All keys go in before the first pile is told. Were they added one by one, a pile that
    // settles at once would empty the set and run the callbacks while others have yet to move.
    m_ContainersToUpdate.insert(hint::AllContainers.begin(), hint::AllContainers.end());
    if (onSettled)
        m_OnAllContainersUpdated.push_back(std::move(onSettled));
    EndHints();
    for (auto* pile : m_Piles) {
        const CardsContainer key = pile->Container();
        const hint::Pile& cards = state.GetCardsContainer(key);
        pile->UpdateCards(
            GetCards(cards), cards, [this, key] { AllContainersUpdatedHandle(key); }, motion);
    }
}

void TableView::AllContainersUpdatedHandle(CardsContainer settled) {
    m_ContainersToUpdate.erase(settled);
    // The list is emptied before its callbacks run, so one that calls UpdateContainers can queue
    // another without disturbing this loop.
    if (m_ContainersToUpdate.empty())
        for (const Action& callback : std::exchange(m_OnAllContainersUpdated, {}))
            callback();
}

void TableView::NoteHinted(TableItem& item) {
    // An item hinted twice is listed once and gets a single hintEnded.
    if (std::ranges::find(m_Hinted, &item) == m_Hinted.end())
        m_Hinted.push_back(&item);
}

void TableView::EndHints() {
    // Every move ends the hints, and most moves follow none: the cards and piles that no hint touched are left alone.
    for (TableItem* item : std::exchange(m_Hinted, {}))
        emit item->hintEnded();
}

void TableView::RaiseHinted(Card& card) {
    // A card whose parent is no pile, such as one that is travelling, is not raised.
    const auto* pile = qobject_cast<const CardsContainerController*>(card.GameParent());
    if (!pile)
        return;
    const std::vector<Card*>& cards = pile->Cards();
    // The pile lists its cards from the bottom up: a hint on the third of five raises the third,
    // fourth and fifth.
    for (auto raised = std::ranges::find(cards, &card); raised != cards.end(); ++raised)
        (*raised)->SetRaised(true);
}

// One faded glow lowers all cards, because RaiseHinted also lifts cards that had no hint of their
// own.
void TableView::LowerHinted() {
    for (Card* card : m_AllCards)
        card->SetRaised(false);
}

// Drops any touch in progress as well, so no drag outlives the call. Within this class,
// GatherCards is what makes the cards active again.
void TableView::DisableAllCards() {
    EndHints();
    for (Card* card : m_AllCards) {
        card->Touch().Forget();
        card->SetActive(false);
    }
}

} // namespace tavrin::cindra
