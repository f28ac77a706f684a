#pragma once

#include "engine/clock.h"
#include "engine/view.h"
#include "game/core/ports/action.h"
#include "game/core/rules/card_info.h"
#include "game/core/views/table_item.h"
#include "game/core/views/touch_controller.h"

namespace tavrin::cindra {

struct ThemeItemConfig;

/// One card on the table. It is the child of its pile, except while it travels above the piles.
/// Positions are those of its top left corner, in the table's coordinates.
class Card : public TableItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table owns it")
    Q_PROPERTY(QUrl face MEMBER m_Face NOTIFY themeChanged)
    Q_PROPERTY(QUrl shirt MEMBER m_Shirt NOTIFY themeChanged)
    Q_PROPERTY(bool showsFace READ ShowsFace NOTIFY changed)
    Q_PROPERTY(bool lifted MEMBER m_IsLifted NOTIFY changed)
    Q_PROPERTY(QPointF pixelShift MEMBER m_PixelShift NOTIFY changed)
    Q_PROPERTY(bool flying MEMBER m_IsFlying NOTIFY changed)

public:
    /// The face and the back come first, so that the card's body is made showing them.
    Card(CardType type, TableView& table, GameUserData& gameUserData, const ThemeItemConfig& facePack,
         const ThemeItemConfig& back);

    const hint::CardInfo& Info() const { return m_Info; }
    std::string Name() const { return ToString(m_Info.CardType); }
    bool IsFaceDown() const { return m_Info.IsFaceDown; }
    bool IsPlayable() const { return m_Info.IsPlayable; }
    /// What can be seen, which lags behind `IsFaceDown` by half a flip.
    bool ShowsFace() const { return m_ShowsFace; }
    TouchController& Touch() { return m_Touch; }

    void SetFace(const ThemeItemConfig& pack);
    void SetShirt(const ThemeItemConfig& back);
    /// An inactive card is off the table.
    void SetActive(bool active);
    /// A card that others cover completely is not drawn. It still moves, and reports its arrival.
    void SetCovered(bool covered);

    void UpdateValue(const hint::CardInfo& info, bool animate, Seconds flipAnimationDelay = 0s);
    /// Called by the flip animation when the card is edge on.
    Q_INVOKABLE void FlipCard();

    QPointF Position() const;
    void SetPosition(QPointF position);
    QQuickItem* GameParent() const { return m_GameParent; }
    /// The card keeps its place on the screen, and is drawn above those of a lower `order`.
    void SetGameParent(QQuickItem& parent, int order);
    /// Draws the card above the table's picture, or again in its pile. A card on its way or in the hand stays there.
    void SetRaised(bool raised);

    /// With `changeMovingParent` it travels above all piles. A move that this one replaces reports nothing.
    void Move(QPointF endPos, Seconds totalTime, bool changeMovingParent, Action callback = {});
    /// Stops the card where it is, so that the next `Move` moves it even to its last target.
    void ClearTarget();

    void BeginDrag();
    /// Travels with a card that is dragged, until it is next given a pile.
    void Follow(Card& dragged);
    /// Drops the card on a pile, or without one asks for its best move.
    void EndDrag(const CardsContainerController* cardsContainer);
    void MakeGameMove() { RequestMove(nullptr); }

signals:
    void changed();
    void themeChanged();
    void flip();
    void noMove();

private:
    QUrl FaceOf(const ThemeItemConfig& pack) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    void RequestMove(const CardsContainerController* target);
    void ShowNoMoveAnim() { emit noMove(); }
    void Reparent(QQuickItem& parent);
    void SetLifted(bool lifted);
    void SetFlying(bool flying);
    void SnapToPixels();
    Task<> FlipAfter(Seconds delay);
    Task<> Travel(QPointF endPos, Seconds totalTime);

    TableView& m_Table;
    GameUserData& m_GameUserData;
    hint::CardInfo m_Info;
    QUrl m_Face, m_Shirt;
    bool m_ShowsFace = false;
    bool m_IsFlipPending = false;
    bool m_IsLifted = false;
    bool m_IsFlying = false;
    bool m_IsActive = false;
    bool m_IsCovered = false;
    QPointF m_PixelShift; ///< From where the card rests to the nearest pixel, on which its picture is crisp.
    QQuickItem* m_GameParent = nullptr;
    std::optional<QPointF> m_TargetPosition;
    Action m_OnArrival;
    Task<> m_MoveRoutine, m_FlipRoutine;
    TouchController m_Touch;
    View m_View;
};

} // namespace tavrin::cindra
