#pragma once

#include "platform/core/logging/log_manager.h"

#include <QPointF>

namespace tavrin::cindra {

class Card;
class CardsContainerController;
class TableView;
struct GameUserData;

/// Turns the touches on one card into a tap or a drag. Points are in the table's coordinates.
class TouchController {
public:
    TouchController(Card& card, TableView& table, GameUserData& gameUserData);

    void Press(QPointF finger);
    void MoveTo(QPointF finger);
    void Release();
    /// The touch was taken away: a drag ends where it is, and nothing else counts.
    void Cancel();
    /// The card is being taken off the table: the touch comes to nothing.
    void Forget() { m_IsTap = m_IsDragStarted = false; }

    void Click();

private:
    void BeginDrag();
    void Drag(QPointF finger);
    void EndDrag();
    QPointF ClumpPosition(QPointF newPosition) const;
    void Overlapping();

    Card& m_Card;
    TableView& m_Table;
    GameUserData& m_GameUserData;
    QPointF m_PressPosition;
    bool m_IsTap = false; ///< The finger is down, and has not moved far enough for a drag.
    bool m_IsDragStarted = false;
    QPointF m_StartMovePosition;
    const CardsContainerController* m_PreviousParent = nullptr;
    const CardsContainerController* m_NewParent = nullptr; ///< Where the card would be dropped.
    pelk::Logger m_Logger = pelk::LogManager::ForChannel("Card");
};

} // namespace tavrin::cindra
