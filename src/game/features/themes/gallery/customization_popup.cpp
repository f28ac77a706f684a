/*
 * Runs a tab on a fixed set of tiles: the grid scroll says which tile moves, and this class works
 * out the catalogue place it shows next. `m_Preview` is shared with the tiles by reference, so one
 * that loads late still marks itself correctly.
 */
#include "game/features/themes/gallery/customization_popup.h"

namespace tavrin::cindra {

CustomizationPopup::CustomizationPopup(ThemeType type, ThemesController& themes, QObject* parent)
    : QObject(parent), m_Type(type), m_Themes(themes) {
    connect(&m_InfinityGridScroll, &InfinityGridScroll::OnItemChangePosition, this,
            &CustomizationPopup::OnItemChangePosition);
}

QList<QObject*> CustomizationPopup::Tiles() const {
    QList<QObject*> tiles;
    for (const auto& tile : m_AllItems)
        tiles.append(tile.get());
    return tiles;
}

void CustomizationPopup::Init() {
    if (!m_AllItems.empty())
        return;

    const int total = static_cast<int>(m_Themes.Catalogue(m_Type).size());
    const int count = std::min(total, ThemeConstants::GalleryCachedIconsCount);
    for (int place = 0; place < count; ++place) {
        auto& tile = *m_AllItems.emplace_back(std::make_unique<CustomizationItem>(m_Type, m_Themes, m_Preview));
        connect(&tile, &CustomizationItem::OnSelect, this, &CustomizationPopup::OnClickCustomizationItem);
        tile.Init(place);
    }
    m_ItemIndex = ScrollStep;
    m_InfinityGridScroll.Init(total, count);
    emit changed();
}

void CustomizationPopup::Clear() {
    const auto tiles = std::exchange(m_AllItems, {}); // They outlive the items that show them.
    m_Preview.reset();
    m_InfinityGridScroll.Init(0, 0);
    emit changed();
}

void CustomizationPopup::RefreshLocks() {
    for (const auto& tile : m_AllItems)
        tile->RefreshLock();
    // An item under preview that has been unlocked is what the table shows now.
    if (m_Preview && m_Themes.IsThemeUnlocked(*m_Preview)) {
        for (const auto& tile : m_AllItems)
            tile->ShowPick(*m_Preview);
        m_Preview.reset();
    }
}

// The window's middle moves one place per tile, and the new place lies `ScrollStep` beyond it.
// With 21 tiles the step is 10: the first move down makes the middle 11 and loads place 21. This
// needs an odd number of tiles.
void CustomizationPopup::OnItemChangePosition(int tile, int direction) {
    m_ItemIndex += direction;
    m_AllItems[tile]->Init(m_ItemIndex + direction * ScrollStep);
}

// Runs inside the tile's `Select`, which sets its own mark after the signal returns, so clearing
// every tile here does not wipe the new one.
void CustomizationPopup::OnClickCustomizationItem(const Customization& theme) {
    // A locked item goes under preview and the table's pick keeps its mark; any other becomes the pick.
    const bool isLocked = !m_Themes.IsThemeUnlocked(theme);
    m_Preview = isLocked ? std::optional(theme) : std::nullopt;
    for (const auto& tile : m_AllItems) {
        tile->ClearPreview();
        if (!isLocked)
            tile->ClearSelection();
    }
    emit OnPicked(theme);
}

} // namespace tavrin::cindra
