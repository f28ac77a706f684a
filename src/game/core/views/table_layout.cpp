#include "game/core/views/table_layout.h"

#include "game/core/views/aspect_controller.h"
#include "game/core/views/cards_scaler.h"

#include <algorithm>

namespace tavrin::cindra {
namespace {

constexpr double ScoreRowHeight = 60;
constexpr double ButtonBarAndBannerHeight = 126;
constexpr int Columns = 7;
constexpr double SmallestGap = 4;
constexpr double CardWidthInUnits = 134;
constexpr double CardProportion = 7.0 / 5;

// The longest column: a King's whole run on the most cards that a shuffle can hide under it.
constexpr int MostOpenGaps = 12;
constexpr int MostClosedGaps = 16;
constexpr double ClosedToOpenSpacing = 0.27;

bool IsTabletDevice(const Device& device) {
    return DiagonalInches(device) > 6.5;
}

int IndexOf(hint::CardsContainer pile, hint::CardsContainer first) {
    return static_cast<int>(pile) - static_cast<int>(first);
}

} // namespace

TableLayout::TableLayout(const Device& device) : Unit(AspectController(device).Unit()) {
    const QRectF safeArea(QPointF(0, device.TopInset) / device.Density,
                          QPointF(device.Width, device.Height - device.BottomInset) / device.Density);
    Area = safeArea.adjusted(0, ScoreRowHeight, 0, -ButtonBarAndBannerHeight);

    const CardsScaler scaler(device);
    const double widest = (Area.width() - (Columns + 1) * SmallestGap) / Columns;
    const double width = std::min(CardWidthInUnits * Unit * scaler.CurrentCardScale(), widest);
    CardSize = {width, width * CardProportion};
    m_Gap = (Area.width() - Columns * width) / (Columns + 1);
    m_HomeSpacing = scaler.HomeSpacing() * Unit;
    SideOffset = -0.46 * width;
    ColumnsTop = Area.top() + CardSize.height() * 1.18;

    Compression = IsTabletDevice(device) ? ColumnCompression{10, 0.8} : ColumnCompression{13, 0.86};
    const double room = (Area.bottom() - ColumnsTop - CardSize.height()) / Compression.SizeFromOriginal;
    OpenCardSpacing = std::min(room / (MostOpenGaps + MostClosedGaps * ClosedToOpenSpacing), 0.42 * CardSize.height());
    ClosedCardSpacing = OpenCardSpacing * ClosedToOpenSpacing;
}

QPointF TableLayout::Origin(hint::CardsContainer pile, bool isLeftHanded, DrawMode drawMode) const {
    using enum hint::CardsContainer;
    // The left hand's table is the right hand's in a mirror: every row reads the other way.
    const auto column = [isLeftHanded](int rightHanded) {
        return isLeftHanded ? Columns - 1 - rightHanded : rightHanded;
    };
    const double hand = isLeftHanded ? -1 : 1;
    if (IsPlaceContainer(pile))
        return {ColumnX(column(IndexOf(pile, Place0))), ColumnsTop};
    if (pile == Stock)
        return {ColumnX(column(6)), Area.top()};
    if (pile == Waste) {
        // The fan opens to the left in either hand, so beside a stock on that side it needs room.
        const double fan = isLeftHanded && drawMode == DrawMode::DrawThree ? -2 * SideOffset : 0;
        return {ColumnX(column(5)) + fan, Area.top()};
    }
    const int home = IndexOf(pile, Home0);
    return {ColumnX(column(home)) + hand * home * m_HomeSpacing, Area.top()};
}

} // namespace tavrin::cindra
