#pragma once

#include "game/core/rules/game_state.h"
#include "game/core/views/cards_container_controller.h"
#include "game/core/views/table_layout.h"

#include <set>

namespace tavrin::cindra {

class ICardPlayer;
class ICurrentThemes;
class ICustomizationListener;
class PlaceController;
class WasteController;
struct GameUserData;
struct OptionsGameData;

/// The 52 cards and the 13 piles. It shows positions, and leaves what a touch means to its player.
class TableView : public QObject {
    Q_OBJECT

public:
    TableView(GameUserData& gameUserData, const OptionsGameData& options, const ICurrentThemes& themes,
              const ICustomizationListener& customization);
    ~TableView() override;

    void SetPlayer(ICardPlayer& player) { m_Player = &player; }
    ICardPlayer& Player() const { return *m_Player; }

    const TableLayout& Layout() const { return m_Layout; }
    QQuickItem& Root() { return m_Root; }
    /// Holds the cards that travel, above all piles.
    QQuickItem& MovingCardsParent() { return m_MovingCards; }
    /// Holds the hinted cards while their hint beats, above the table's picture, which is then not drawn again for each
    /// of the beat's frames.
    QQuickItem& RaisedCardsParent() { return m_RaisedCards; }
    /// Where the shuffle gathers the hidden cards.
    QQuickItem& ReshuffleCardsParent() { return m_ReshuffleCards; }
    /// Where the top left corner of a dragged card may be.
    QRectF CardsMovingArea() const;

    Card& GetCard(CardType type) const;
    std::vector<Card*> GetCards(const hint::Pile& pile) const;
    const std::vector<Card*>& AllCards() const { return m_AllCards; }
    /// Raises for `Unknown`.
    CardsContainerController& GetPile(hint::CardsContainer key) const;
    const std::vector<CardsContainerController*>& Piles() const { return m_Piles; }
    std::vector<PlaceController*> GetPlaceControllers() const;
    /// The position that the piles hold.
    hint::GameState GetGameState() const;

    /// The left hand's table is the right hand's in a mirror, with the stock on the side of the thumb.
    void SetLeftHanded(bool isLeftHanded);
    bool IsLeftHanded() const { return m_IsLeftHanded; }
    void SetDrawMode(DrawMode mode);
    void SetEasyToWin(bool shown) { m_EasyToWin.SetVisible(shown); }
    /// Swallows every touch on the table and its bars.
    void SetBlocked(bool blocked) { m_Blocker.SetVisible(blocked); }

    /// Squares all cards face down on the stock. Whoever waited for them to settle is forgotten.
    void GatherCards();
    /// Lays out the position. `onSettled` runs when no pile moves any more, even for a later call.
    void UpdateContainers(const hint::GameState& state, CardMotion motion = {}, Action onSettled = {});
    void EndHints();
    void DisableAllCards();

private:
    template <class Pile, class... Arguments>
    Pile& AddPile(Arguments&&... arguments);
    void AddPiles(const GameUserData& gameUserData);
    void AddCards(GameUserData& gameUserData, const ICurrentThemes& themes, const ICustomizationListener& listener);
    void PlacePiles();
    void AllContainersUpdatedHandle(hint::CardsContainer settled);
    /// Raises a hinted card with the cards that lie on it, which must still cover it.
    void RaiseHinted(Card& card);
    void LowerHinted();
    void NoteHinted(TableItem& item);

    TableLayout m_Layout;
    ICardPlayer* m_Player = nullptr;
    bool m_IsLeftHanded;
    std::set<hint::CardsContainer> m_ContainersToUpdate;
    std::vector<Action> m_OnAllContainersUpdated;

    QQuickItem m_Root;
    QQuickItem m_ReshuffleCards{&m_Root};
    QQuickItem m_MovingCards{&m_Root};
    QQuickItem m_RaisedCards;
    View m_EasyToWin;
    View m_Blocker{Layer::Hud, "Cindra.Views/TableBlocker"};
    std::vector<CardsContainerController*> m_Piles;
    WasteController* m_Waste = nullptr;
    std::vector<Card*> m_AllCards;    ///< By `CardType`.
    std::vector<TableItem*> m_Hinted; ///< Since the last `EndHints`: only their glows can be beating.
    std::vector<std::unique_ptr<QObject>> m_Owned;
};

} // namespace tavrin::cindra
