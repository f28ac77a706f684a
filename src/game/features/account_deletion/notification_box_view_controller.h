#pragma once

#include "engine/task.h"
#include "engine/view.h"

#include <QColor>
#include <QQmlEngine>

namespace tavrin::cindra {

/// A message that goes away by itself after three seconds.
class NotificationBoxViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns it")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_Message NOTIFY changed)
    Q_PROPERTY(QColor background MEMBER m_Background NOTIFY changed)

public:
    enum class NotificationType { Error = 0, Warning = 1, Info = 2, Success = 3 };

    static QColor GetColorForType(NotificationType type);

    bool IsShown() const { return m_IsShown; }

    /// Replaces a message that is still showing, and starts the time anew.
    void Show(const QString& message, NotificationType type);
    void Hide();

signals:
    void changed();

private:
    Task<> HideLater();

    QString m_Message;
    QColor m_Background;
    bool m_IsShown = false;
    Task<> m_PendingHide;
    View m_View;
};

} // namespace tavrin::cindra
