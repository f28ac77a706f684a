#pragma once

#include "engine/clock.h"
#include "engine/view.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// A toast that removes itself: `(new ShortMessagePopup(*this))->Show("Saved")`.
class ShortMessagePopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Toasts are shown from C++")
    Q_PROPERTY(QString message MEMBER m_Message NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER m_IsShown NOTIFY changed)

public:
    /// The root of the template `viewType` is a `ShortMessage`, which calls `Destroy` when it has faded.
    explicit ShortMessagePopup(QObject& owner, std::string_view viewType = "Cindra.Widgets/ShortMessage",
                               QVariantMap properties = {});

    /// An empty text keeps the template's. `delay` is real time; five seconds are added to one that is not positive.
    void Show(std::string_view text = {}, bool autoDestroy = true, Seconds delay = 0s);

    Q_INVOKABLE void Destroy() { deleteLater(); }

signals:
    void changed();

private:
    Task<> Wait(Seconds delay);

    QString m_Message;
    bool m_IsShown = false;
    View m_View;
};

} // namespace tavrin::cindra
