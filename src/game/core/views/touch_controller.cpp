/*
 * Sorts one touch into a tap or a drag. Press assumes a tap, MoveTo turns it into a drag once the
 * finger has gone far enough, and Release or Cancel closes whichever is under way. While a drag
 * lasts, each move places the card inside the table's area and then looks for the pile it would
 * land on. The two flags carry the state between calls, and the positions from Press and BeginDrag
 * are the base of every later move.
 */
#include "game/core/views/touch_controller.h"

#include "engine/display.h"
#include "game/core/records/game_user_data.h"
#include "game/core/views/card.h"
#include "game/core/views/cards_container_controller.h"
#include "game/core/views/table_view.h"

#include <cmath>

namespace tavrin::cindra {
namespace {

double Distance(QPointF from, QPointF to) {
    return QLineF(from, to).length();
}

// The display's threshold is divided by its density: 30 at a density of 3 gives 10.
double DragThreshold() {
    const auto& display = Display::Instance();
    return display.DragThreshold() / display.GetDevice().Density;
}

} // namespace

TouchController::TouchController(Card& card, TableView& table, GameUserData& gameUserData)
    : m_Card(card), m_Table(table), m_GameUserData(gameUserData) {}

void TouchController::Press(QPointF finger) {
    m_PressPosition = finger;
    m_IsTap = true;
}

void TouchController::MoveTo(QPointF finger) {
    if (m_IsTap && Distance(m_PressPosition, finger) > DragThreshold()) {
        m_IsTap = false;
        // BeginDrag may refuse, and the tap is gone by then. Such a touch moves nothing, and its
        // release does nothing either.
        BeginDrag();
    }
    Drag(finger);
}

void TouchController::Release() {
    // The flag is cleared before Click runs, so a second Release without a new Press finds neither
    // a tap nor a drag.
    if (std::exchange(m_IsTap, false))
        Click();
    else
        EndDrag();
}

void TouchController::Cancel() {
    m_IsTap = false;
    EndDrag();
}

void TouchController::Click() {
    if (m_IsDragStarted) {
        m_Logger.Information("{Card} is drag started", m_Card.Name());
        return;
    }
    m_Logger.Information("{Card} is clicked", m_Card.Name());
    m_Card.MakeGameMove();
}

void TouchController::BeginDrag() {
    // The Dragging flag is shared through the game's user data, so a drag noted there keeps
    // another from starting.
    if (m_Card.IsFaceDown() || !m_Card.IsPlayable() || m_GameUserData.Dragging)
        return;
    // Both start as the same pile, so a drag that meets no other pile still counts as one within
    // its own.
    m_PreviousParent = m_NewParent = qobject_cast<const CardsContainerController*>(m_Card.GameParent());
    m_StartMovePosition = m_Card.Position();
    m_Card.BeginDrag();
    m_IsDragStarted = true;
}

void TouchController::Drag(QPointF finger) {
    if (!m_IsDragStarted)
        return;
    m_GameUserData.Dragging = true;
    // Moving by the distance from the press keeps the card from jumping to the finger. A card at
    // (100, 200), pressed at (110, 210), goes to (140, 250) when the finger is at (150, 260).
    m_Card.SetPosition(ClumpPosition(m_StartMovePosition + finger - m_PressPosition));
    Overlapping();
}

QPointF TouchController::ClumpPosition(QPointF newPosition) const {
    const QRectF area = m_Table.CardsMovingArea();
    // The limits hold for the card's top left corner, not for its whole rectangle.
    return {std::clamp(newPosition.x(), area.left(), area.right()),
            std::clamp(newPosition.y(), area.top(), area.bottom())};
}

void TouchController::Overlapping() {
    const QRectF card(m_Card.Position(), m_Card.size());
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const auto* pile : m_Table.Piles()) {
        const double distance = Distance(pile->position(), card.topLeft());
        // Of the piles the card touches, the one whose corner is nearest to the card's wins, and a
        // tie goes to the later pile.
        if (!IsDeckContainer(pile->Container()) && pile->Collider().intersects(card) && distance <= bestDistance) {
            m_NewParent = pile;
            bestDistance = distance;
        }
    }
}

void TouchController::EndDrag() {
    if (!std::exchange(m_IsDragStarted, false))
        return;
    const QPointF moved = m_Card.Position() - m_StartMovePosition;
    // A card 80 wide and 120 high may move 40 across and 60 down and still be short. At 41 across
    // it is not.
    const bool isShort = std::abs(moved.x()) <= m_Card.width() / 2 && std::abs(moved.y()) <= m_Card.height() / 2;
    const bool countsAsTap = m_NewParent == m_PreviousParent && isShort;
    m_Card.EndDrag(countsAsTap ? nullptr : m_NewParent);
}

} // namespace tavrin::cindra
