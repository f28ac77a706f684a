#include "game/features/themes/gallery/customization_item.h"

namespace tavrin::cindra {

void CustomizationItem::Init(int place) {
    m_Operation.Stop(); // Or a slow load would put the former item's icon on this one.
    m_Place = place;
    m_IsShown = false;
    if (const auto& items = m_Themes.Catalogue(m_Type); place < std::ssize(items))
        m_Operation = Show(items[place]);
    if (!m_IsShown)
        emit changed();
}

Task<> CustomizationItem::Show(Customization theme) {
    const auto config = co_await m_Themes.Load(m_Type, theme);
    if (!config)
        co_return;

    m_Theme = std::move(theme);
    m_Icon = config->ItemIcon;
    m_IsAnimated = config->ThemeItemType == ThemeItemType::AnimatedBackground;
    m_IsSelected = m_Theme.code() == m_Themes.Current()[m_Type].ItemName;
    m_IsPreviewed = m_Preview && m_Preview->code() == m_Theme.code();
    m_IsShown = true;
    RefreshLock();
}

void CustomizationItem::Select() {
    emit OnSelect(m_Theme);
    // A locked item is only tried on: the table keeps its pick, and so does the pick its mark.
    (m_IsLocked ? m_IsPreviewed : m_IsSelected) = true;
    emit changed();
}

void CustomizationItem::ClearSelection() {
    m_IsSelected = false;
    emit changed();
}

void CustomizationItem::ClearPreview() {
    m_IsPreviewed = false;
    emit changed();
}

void CustomizationItem::ShowPick(const Customization& pick) {
    m_IsSelected = m_Theme.code() == pick.code();
    m_IsPreviewed = false;
    emit changed();
}

void CustomizationItem::RefreshLock() {
    m_IsLocked = !m_Themes.IsThemeUnlocked(m_Theme);
    emit changed();
}

} // namespace tavrin::cindra
