/*
 * Ties a panel's shown flag to the life of its view. Attach records how to build the view, Show
 * raises, takes or creates it, and Hide either keeps it or closes it after the fade.
 */
#include "game/features/menus/menu_panel.h"

#include "engine/clock.h"

namespace tavrin::cindra {
namespace {

/// A little longer than the page's closing motion.
constexpr auto FadeTime = 150ms;

} // namespace

void MenuPanel::Attach(std::string viewType, QObject* model, QVariantMap properties, WhileHidden whileHidden) {
    m_ViewType = std::move(viewType);
    m_Model = model;
    m_Properties = std::move(properties);
    m_WhileHidden = whileHidden;
    m_Properties["panel"] = QVariant::fromValue(this);
    // With the type cleared, a later Show creates nothing. The views move into locals, so they are
    // destroyed when the handler ends, after the clearing.
    connect(model, &QObject::destroyed, this, [this] {
        const PreparedView unmade = std::move(m_Next);
        const View goesAtOnce = std::move(m_View);
        m_ViewType.clear();
    });
    emit changed();
}

void MenuPanel::Show() {
    emit OnShow();
    // Otherwise a Show within 150 ms of a Hide would have its view closed by the pending release.
    m_Releasing.Stop();
    if (m_View)
        m_View.Raise();
    else if (m_Next)
        m_View = m_Next.Take();
    else if (IsAttached())
        m_View = View(Layer::Screens, m_ViewType, m_Model, m_Properties);
    m_IsShown = true;
    emit changed();
}

Task<> MenuPanel::Prepare() {
    co_await Delay(2s);
    // Checked after the wait, since the panel may have been shown meanwhile.
    if (!m_View && !m_Next && IsAttached() && m_WhileHidden == WhileHidden::Kept)
        m_Next = PreparedView(Layer::Screens, m_ViewType, m_Model, m_Properties);
}

void MenuPanel::Hide() {
    m_IsShown = false;
    if (m_View && m_WhileHidden == WhileHidden::Released)
        m_Releasing = ReleaseWhenFaded();
    emit changed();
}

Task<> MenuPanel::ReleaseWhenFaded() {
    co_await RealDelay(FadeTime);
    m_View.Close();
}

void MenuPanel::SetLeftHand(bool leftHand) {
    m_LeftHand = leftHand;
    emit changed();
}

} // namespace tavrin::cindra
