#pragma once

#include "engine/view.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// One screen of the menus. It is created when it is first shown, and then comes and goes by its own animation.
class MenuPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns its panels")
    Q_PROPERTY(bool attached READ IsAttached NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool leftHand MEMBER m_LeftHand NOTIFY changed)

public:
    /// Gives the panel its looks, which last as long as `model`. The root of `viewType` declares `model`, `properties`
    /// and `required property MenuPanel panel`, and binds `shown: panel.shown`.
    void Attach(std::string viewType, QObject* model, QVariantMap properties = {});

    bool IsAttached() const { return !m_ViewType.empty(); }
    bool IsShown() const { return m_IsShown; }

    /// Brings it up above the other panels.
    void Show();
    void Hide();
    void SetLeftHand(bool leftHand);

signals:
    void changed();
    /// Raised before the panel comes up, in time to refresh what it shows.
    void OnShow();

private:
    std::string m_ViewType;
    QObject* m_Model = nullptr;
    QVariantMap m_Properties;
    bool m_IsShown = false;
    bool m_LeftHand = false;
    View m_View;
};

} // namespace tavrin::cindra
