/*
 * Moves, flips and drags one card, and passes the player's touches on. A pile first claims the
 * card with SetGameParent and then sends it off with Move; Travel carries it there and reports its
 * arrival. While it flies or is dragged the card hangs under another parent, and Reparent keeps
 * its place on the screen at each change. The card's state changes at once, but its picture
 * follows only when the flip animation calls FlipCard.
 */
#include "game/core/views/card.h"

#include "engine/display.h"
#include "engine/text.h"
#include "engine/wait.h"
#include "game/core/ports/theme_item_config.h"
#include "game/core/records/game_user_data.h"
#include "game/core/views/i_card_player.h"
#include "game/core/views/table_view.h"

namespace tavrin::cindra {

// The face is looked up by the type in m_Info, so m_Info has to stay declared before m_Face.
Card::Card(CardType type, TableView& table, GameUserData& gameUserData, const ThemeItemConfig& facePack,
           const ThemeItemConfig& back)
    : m_Table(table), m_GameUserData(gameUserData), m_Info(type, true, false), m_Face(FaceOf(facePack)),
      m_Shirt(back.ItemSprite), m_Touch(*this, table, gameUserData) {
    setObjectName(ToQString(Name()));
    setSize(table.Layout().CardSize);
    setAcceptedMouseButtons(Qt::LeftButton);
    setVisible(false);
    setParentItem(&table.Root());
    connect(&Display::Instance(), &Display::changed, this, &Card::SnapToPixels);
    m_View = View(*this, "Cindra.Views/CardBody", this);
}

QUrl Card::FaceOf(const ThemeItemConfig& pack) const {
    return pack.CardFaces.at(static_cast<std::size_t>(m_Info.CardType));
}

void Card::SetFace(const ThemeItemConfig& pack) {
    m_Face = FaceOf(pack);
    emit themeChanged();
}

void Card::SetShirt(const ThemeItemConfig& back) {
    m_Shirt = back.ItemSprite;
    emit themeChanged();
}

void Card::SetActive(bool active) {
    m_IsActive = active;
    setVisible(m_IsActive && !m_IsCovered);
}

void Card::SetCovered(bool covered) {
    m_IsCovered = covered;
    setVisible(m_IsActive && !m_IsCovered);
}

// A flip that is already pending is not started again. FlipCard reads m_Info only when it runs, so
// it shows the latest state even if the card was turned back meanwhile.
void Card::UpdateValue(const hint::CardInfo& info, bool animate, Seconds flipAnimationDelay) {
    const bool turnsOver = info.IsFaceDown != m_Info.IsFaceDown;
    m_Info = info;
    if (!animate) {
        // Otherwise a flip still waiting for its delay would play after the card has jumped to its
        // new state.
        m_FlipRoutine.Stop();
        FlipCard();
    } else if (turnsOver && !std::exchange(m_IsFlipPending, true)) {
        m_FlipRoutine = FlipAfter(flipAnimationDelay);
    }
}

Task<> Card::FlipAfter(Seconds delay) {
    if (delay > 0s)
        co_await Delay(delay);
    emit flip();
}

void Card::FlipCard() {
    m_IsFlipPending = false;
    m_ShowsFace = !m_Info.IsFaceDown;
    emit changed();
}

QPointF Card::Position() const {
    return parentItem()->mapToItem(&m_Table.Root(), position());
}

void Card::SetPosition(QPointF position) {
    setPosition(parentItem()->mapFromItem(&m_Table.Root(), position));
}

void Card::SetGameParent(QQuickItem& parent, int order) {
    // A new pile makes the old target void and ends the flight, so the card is reparented below.
    // With the same pile a flight goes on, and Travel hands the card over when it lands.
    if (std::exchange(m_GameParent, &parent) != &parent)
        ClearTarget();
    setZ(order);
    SetLifted(false);
    if (!m_IsFlying)
        Reparent(parent);
}

void Card::SetRaised(bool raised) {
    QQuickItem& above = m_Table.RaisedCardsParent();
    // Acts only on a card that lies in the place it is to leave, so one in flight or in the hand
    // is left alone.
    if (m_GameParent && parentItem() == (raised ? m_GameParent : &above))
        Reparent(raised ? above : *m_GameParent);
}

void Card::Reparent(QQuickItem& parent) {
    if (parentItem() == &parent)
        return;
    // Read before the parent changes, because the item's own coordinates are relative to its
    // parent.
    const QPointF position = Position();
    SetCovered(false);
    setParentItem(&parent);
    SetPosition(position);
}

// Needs a pile from SetGameParent. A card already at or on its way to endPos is not sent again: a
// running travel goes on, and the callback is called at once. The target is kept after arrival,
// which is how a repeated move is recognised.
void Card::Move(QPointF endPos, Seconds totalTime, bool changeMovingParent, Action callback) {
    const bool isGoingThere = m_TargetPosition && QLineF(*m_TargetPosition, endPos).length() < 1e-5;
    if (!isGoingThere) {
        // Has to come before the new target is stored, since it wipes the target along with the
        // old travel.
        ClearTarget();
        m_TargetPosition = endPos;
        const bool isInstant = totalTime <= 0s;
        SetFlying(changeMovingParent && !isInstant);
        Reparent(m_IsFlying ? m_Table.MovingCardsParent() : *m_GameParent);
        if (!isInstant) {
            m_OnArrival = std::move(callback);
            m_MoveRoutine = Travel(endPos, totalTime);
            return;
        }
        SetPosition(endPos);
        SnapToPixels();
    }
    // The caller hears at once, so whoever sent the card before must not count it again.
    m_OnArrival = {};
    if (callback)
        callback();
}

Task<> Card::Travel(QPointF endPos, Seconds totalTime) {
    const auto step = [this, start = Position(), endPos](float t) { SetPosition(start + (endPos - start) * t); };
    co_await Tween(totalTime, step);
    SetFlying(false);
    Reparent(*m_GameParent);
    SnapToPixels();
    // The callback is taken out before it is called, so that a move it starts can store its own.
    if (const Action callback = std::exchange(m_OnArrival, {}))
        callback();
}

void Card::ClearTarget() {
    m_MoveRoutine.Stop();
    m_TargetPosition.reset();
    SetFlying(false);
}

void Card::BeginDrag() {
    m_GameUserData.Dragging = true;
    // A travel left running would keep pulling the card away from the finger.
    ClearTarget();
    Reparent(m_Table.MovingCardsParent());
    SetLifted(true);
    m_Table.Player().BeginDrag(*this);
}

void Card::Follow(Card& dragged) {
    ClearTarget();
    Reparent(dragged);
    SetLifted(true);
}

void Card::EndDrag(const CardsContainerController* cardsContainer) {
    // Cleared before RequestMove, which shows no refusal while a drag is on.
    m_GameUserData.Dragging = false;
    SetLifted(false);
    // The card keeps the place where it was dropped, so the move that follows starts from there.
    Reparent(*m_GameParent);
    RequestMove(cardsContainer);
}

void Card::RequestMove(const CardsContainerController* target) {
    ICardPlayer& player = m_Table.Player();
    if (player.TryToMakeMove(*this, target) || IsFaceDown() || m_GameUserData.Dragging)
        return;
    ShowNoMoveAnim();
    player.InvalidMove();
}

void Card::SetLifted(bool lifted) {
    if (std::exchange(m_IsLifted, lifted) != lifted)
        emit changed();
}

void Card::SetFlying(bool flying) {
    if (std::exchange(m_IsFlying, flying) != flying)
        emit changed();
}

void Card::SnapToPixels() {
    const QPointF corner = mapToScene({});
    m_PixelShift = (corner.toPoint() - corner) / Display::Instance().PixelRatio();
    emit changed();
}

void Card::mousePressEvent(QMouseEvent* event) {
    SetLifted(!IsFaceDown() && IsPlayable() && !m_GameUserData.Dragging);
    // Touches are given in the table's coordinates, as the card's own would shift while it is
    // dragged.
    m_Touch.Press(m_Table.Root().mapFromScene(event->scenePosition()));
}

void Card::mouseMoveEvent(QMouseEvent* event) {
    m_Touch.MoveTo(m_Table.Root().mapFromScene(event->scenePosition()));
}

void Card::mouseReleaseEvent(QMouseEvent*) {
    SetLifted(false);
    m_Touch.Release();
}

void Card::mouseUngrabEvent() {
    SetLifted(false);
    m_Touch.Cancel();
}

} // namespace tavrin::cindra
