#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

/// Opens and closes an explanation that is part of a screen: `PopupFrame { shown: info.open; onCloseRequested:
/// info.Close() }`.
class InfoPopupController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's model owns it")
    Q_PROPERTY(bool open READ IsOpen NOTIFY changed)

public:
    using QObject::QObject;

    bool IsOpen() const { return m_IsOpen; }

    /// Lets `Show` work again.
    Q_INVOKABLE void Activate() { m_IsPopupShown = false; }

    /// Opens it, unless it is open already.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Close();

    /// Opens and closes it in turn, without raising `OnTutorialOpen`.
    Q_INVOKABLE void OnClick();

signals:
    void changed();

    /// For the tracking catalogue's `TrackTutorialOpen`.
    void OnTutorialOpen();

private:
    void SetOpen(bool open);

    bool m_IsPopupShown = false;
    bool m_IsOpen = false;
};

} // namespace tavrin::cindra
