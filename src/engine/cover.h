#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace tavrin {

/// Says that its view hides the whole device's screen with opaque pixels while `active`: what lies in the layers under
/// it is then not drawn, as every frame would otherwise draw the table's picture, the hud and all the rest again under
/// it. Put one in a frame that fills the screen, active only while nothing of it is see-through or still on its way:
///
///     Cover { active: root.shown && root.reveal === 1 }
///
/// A `seeThrough` one, in a popup that dims what lies under it, hides nothing, but sets `veiled` on the opaque covers
/// under it that no higher opaque one hides: what lies under a popup at rest takes no input, and may be kept as one
/// picture.
///
/// A see-through one that lays its `dimming` over all that lies under it may leave it to the opaque cover right under
/// it, which then lays it over itself as its `veil`, in its own picture, and `dimmingTaken` says so: a frame over a
/// page at rest then draws the page's picture without a dimmed layer of the whole screen over it. Each must be a child
/// of the root of its view, and no view that shows may lie between them. `Occlusion` alone sets `veiled`, `veil` and
/// `dimmingTaken`.
class Cover : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(bool seeThrough MEMBER m_SeeThrough NOTIFY seeThroughChanged)
    Q_PROPERTY(bool veiled READ IsVeiled NOTIFY veiledChanged)
    Q_PROPERTY(QColor dimming MEMBER m_Dimming NOTIFY dimmingChanged)
    Q_PROPERTY(bool dimmingTaken READ IsDimmingTaken NOTIFY dimmingTakenChanged)
    Q_PROPERTY(QColor veil READ Veil NOTIFY veilChanged)
    Q_PROPERTY(QQuickItem* solid READ Solid WRITE SetSolid NOTIFY solidChanged)

public:
    explicit Cover(QQuickItem* parent = nullptr);
    ~Cover() override;

    bool IsActive() const { return m_Active; }
    void SetActive(bool active);

    /// Active and visible: it hides, or veils, what lies under it.
    bool Hides() const { return m_Active && isVisible(); }
    bool IsSeeThrough() const { return m_SeeThrough; }

    bool IsVeiled() const { return m_Veiled; }
    QColor Dimming() const { return m_Dimming; }
    bool IsDimmingTaken() const { return m_DimmingTaken; }
    QColor Veil() const { return m_Veil; }
    QQuickItem* Solid() const { return m_Solid; }
    void SetSolid(QQuickItem* solid);

signals:
    void activeChanged();
    void seeThroughChanged();
    void veiledChanged();
    void dimmingChanged();
    void dimmingTakenChanged();
    void veilChanged();
    void solidChanged();

private:
    friend class Occlusion;

    void SetVeiled(bool veiled);
    void SetDimmingTaken(bool taken);
    void SetVeil(QColor veil);
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void Changed();

    bool m_Active = true;
    bool m_SeeThrough = false;
    bool m_Veiled = false;
    QColor m_Dimming = Qt::transparent;
    bool m_DimmingTaken = false;
    QColor m_Veil = Qt::transparent;
    QPointer<QQuickItem> m_Solid;
    std::vector<QMetaObject::Connection> m_SolidMoves;
};

} // namespace tavrin
