#pragma once

#include "engine/view.h"

namespace tavrin::cindra {

/// Asks whether to leave the game when the back key finds nothing else to close.
class ExitController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene owns it")
    Q_PROPERTY(bool shown MEMBER m_IsShown NOTIFY changed)

public:
    Q_INVOKABLE void Toggle();
    Q_INVOKABLE void Exit();

signals:
    void changed();

private:
    bool m_IsShown = false;
    View m_BackKey{Layer::Table, "Cindra.Views/ExitKey", this};
    View m_ExitPopup;
};

} // namespace tavrin::cindra
