#pragma once

#include "game/features/themes/gallery/customization_item.h"
#include "game/features/themes/gallery/infinity_grid_scroll.h"

namespace tavrin::cindra {

/// One tab of the gallery: the catalogue of one kind, on a few recycled tiles.
class CustomizationPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The preview owns the tabs")
    Q_PROPERTY(QList<QObject*> tiles READ Tiles NOTIFY changed)
    Q_PROPERTY(int rowCount READ RowCount NOTIFY changed)
    Q_PROPERTY(int columnCount READ ColumnCount CONSTANT)

public:
    CustomizationPopup(ThemeType type, ThemesController& themes, QObject* parent);

    QList<QObject*> Tiles() const;
    int RowCount() const { return m_InfinityGridScroll.RowCount(); }
    static int ColumnCount() { return InfinityGridScroll::ColumnCount; }

    /// Makes the tiles, unless it has them.
    void Init();
    void Clear();
    void RefreshLocks();

    Q_INVOKABLE void Scroll(double rowsScrolled) { m_InfinityGridScroll.RebuildUi(rowsScrolled); }

signals:
    void changed();
    void OnPicked(const tavrin::cindra::Customization& theme);

private:
    /// From the middle of the window of tiles to either end.
    static constexpr int ScrollStep = ThemeConstants::GalleryCachedIconsCount / 2;

    void OnItemChangePosition(int tile, int direction);
    void OnClickCustomizationItem(const Customization& theme);

    ThemeType m_Type;
    ThemesController& m_Themes;
    InfinityGridScroll m_InfinityGridScroll;
    std::optional<Customization> m_Preview; ///< The locked item under preview; the tiles read it.
    std::vector<std::unique_ptr<CustomizationItem>> m_AllItems;
    int m_ItemIndex = ScrollStep; ///< The place in the middle of the window.
};

} // namespace tavrin::cindra
