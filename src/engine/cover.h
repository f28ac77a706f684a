#pragma once

#include <QQuickItem>

namespace tavrin {

/// Says that its view hides the whole device's screen with opaque pixels while `active`: what lies in the layers under
/// it is then not drawn, as every frame would otherwise draw the table's picture, the hud and all the rest again under
/// it. Put one in a frame that fills the screen, active only while nothing of it is see-through or still on its way:
///
///     Cover { active: root.shown && root.reveal === 1 }
///
/// A `seeThrough` one, in a popup that dims what lies under it, hides nothing, but sets `veiled` on the opaque covers
/// under it: what lies under a popup at rest takes no input, and may be kept as one picture.
class Cover : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(bool seeThrough MEMBER m_SeeThrough NOTIFY seeThroughChanged)
    Q_PROPERTY(bool veiled READ IsVeiled NOTIFY veiledChanged)

public:
    explicit Cover(QQuickItem* parent = nullptr);
    ~Cover() override;

    bool IsActive() const { return m_Active; }
    void SetActive(bool active);

    /// Active and visible: it hides, or veils, what lies under it.
    bool Hides() const { return m_Active && isVisible(); }
    bool IsSeeThrough() const { return m_SeeThrough; }

    bool IsVeiled() const { return m_Veiled; }
    void SetVeiled(bool veiled);

signals:
    void activeChanged();
    void seeThroughChanged();
    void veiledChanged();

private:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void Changed();

    bool m_Active = true;
    bool m_SeeThrough = false;
    bool m_Veiled = false;
};

} // namespace tavrin
