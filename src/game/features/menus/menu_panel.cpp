#include "game/features/menus/menu_panel.h"

namespace tavrin::cindra {

void MenuPanel::Attach(std::string viewType, QObject* model, QVariantMap properties) {
    m_ViewType = std::move(viewType);
    m_Model = model;
    m_Properties = std::move(properties);
    m_Properties["panel"] = QVariant::fromValue(this);
    connect(model, &QObject::destroyed, this, [this] {
        const View goesAtOnce = std::move(m_View);
        m_ViewType.clear();
    });
    emit changed();
}

void MenuPanel::Show() {
    emit OnShow();
    if (m_View)
        m_View.Raise();
    else if (IsAttached())
        m_View = View(Layer::Screens, m_ViewType, m_Model, m_Properties);
    m_IsShown = true;
    emit changed();
}

void MenuPanel::Hide() {
    m_IsShown = false;
    emit changed();
}

void MenuPanel::SetLeftHand(bool leftHand) {
    m_LeftHand = leftHand;
    emit changed();
}

} // namespace tavrin::cindra
