#pragma once

#include <QQuickItem>

#include <optional>

namespace tavrin::cindra {

/// Notices sideways swipes that begin on it or on its children, and takes nothing away from them.
///
///     SideSwipeController { locked: model.isBusy; onLeftSwipe: model.NextMonth(); Grid { ... } }
class SideSwipeController : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal tolerance MEMBER m_Tolerance NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER m_IsLocked NOTIFY changed)

public:
    explicit SideSwipeController(QQuickItem* parent = nullptr);

signals:
    void changed();
    void leftSwipe();
    void rightSwipe();

private:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    bool event(QEvent* event) override;
    bool Watch(const QEvent& event);
    void EndSwipe(QPointF move);

    qreal m_Tolerance = 10; ///< In the device's pixels.
    bool m_IsLocked = false;
    std::optional<QPointF> m_Start;
};

} // namespace tavrin::cindra
