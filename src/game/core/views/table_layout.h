#pragma once

#include "engine/device.h"
#include "game/core/rules/cards_container.h"
#include "game/core/rules/draw_mode.h"

#include <QRectF>

namespace tavrin::cindra {

/// How a long column is squeezed: from `CardsCount` cards on, each gap is `SizeFromOriginal` of itself.
struct ColumnCompression {
    int CardsCount;
    double SizeFromOriginal;
};

/// The table's measures on one screen, in QML's units.
class TableLayout {
public:
    explicit TableLayout(const Device& device);

    /// The top left corner of a pile's first card.
    QPointF Origin(hint::CardsContainer pile, bool isLeftHanded, DrawMode drawMode) const;

    double Unit; ///< See `AspectController`.
    QRectF Area; ///< Between the score row and the button bar.
    QSizeF CardSize;
    double ColumnsTop;
    ColumnCompression Compression;
    double OpenCardSpacing;
    double ClosedCardSpacing;
    double SideOffset; ///< From a card of the waste's fan to the one under it, whose rank shows on the left.

private:
    double ColumnX(int column) const { return m_Gap + column * (CardSize.width() + m_Gap); }

    double m_Gap;
    double m_HomeSpacing;
};

} // namespace tavrin::cindra
