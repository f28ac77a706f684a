#pragma once

#include "engine/prepared_view.h"
#include "engine/task.h"
#include "engine/view.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// One screen of the menus. It is created when it is shown, and taken away once it has faded out, unless it keeps its
/// looks while hidden: then it is created when first shown, and comes and goes by its own animation.
class MenuPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns its panels")
    Q_PROPERTY(bool attached READ IsAttached NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool leftHand MEMBER m_LeftHand NOTIFY changed)

public:
    enum class WhileHidden {
        Released, ///< What the panel shows goes with it, the pictures and their textures too.
        Kept,     ///< For a panel that is opened often, whose making would cost each opening a long frame.
    };

    /// Gives the panel its looks, which last as long as `model`. The root of `viewType` declares `model`, `properties`
    /// and `required property MenuPanel panel`, and binds `shown: panel.shown`.
    void Attach(std::string viewType, QObject* model, QVariantMap properties = {},
                WhileHidden whileHidden = WhileHidden::Released);

    bool IsAttached() const { return !m_ViewType.empty(); }
    bool IsShown() const { return m_IsShown; }

    /// Brings it up above the other panels.
    void Show();
    void Hide();
    /// Makes a panel that is kept while hidden a little at a time, a while from now, so that its first showing comes
    /// without a long frame.
    void PrepareSoon() { m_Preparing = Prepare(); }
    void SetLeftHand(bool leftHand);

signals:
    void changed();
    /// Raised before the panel comes up, in time to refresh what it shows.
    void OnShow();

private:
    Task<> ReleaseWhenFaded();
    Task<> Prepare();

    std::string m_ViewType;
    QObject* m_Model = nullptr;
    QVariantMap m_Properties;
    WhileHidden m_WhileHidden = WhileHidden::Released;
    bool m_IsShown = false;
    bool m_LeftHand = false;
    Task<> m_Releasing, m_Preparing;
    PreparedView m_Next;
    View m_View;
};

} // namespace tavrin::cindra
