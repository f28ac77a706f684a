/*
 * Turns a scroll position into single-row moves and reports each view that changes place, so
 * listeners can follow by counting steps.
 */
#include "game/features/themes/gallery/infinity_grid_scroll.h"

#include <algorithm>
#include <numeric>

namespace tavrin::cindra {

void InfinityGridScroll::Init(int totalItems, int viewCount) {
    m_Views.resize(viewCount);
    std::iota(m_Views.begin(), m_Views.end(), 0);
    m_FirstRow = 0;
    m_RowCount = (totalItems + ColumnCount - 1) / ColumnCount;
}

void InfinityGridScroll::RebuildUi(double rowsScrolled) {
    const int rowsOfViews = (static_cast<int>(m_Views.size()) + ColumnCount - 1) / ColumnCount;
    // The upper limit stops the views at the last row. It must not be negative, so there may be no
    // more views than items.
    const int wanted = std::clamp(static_cast<int>(rowsScrolled), 0, m_RowCount - rowsOfViews);
    while (m_FirstRow != wanted)
        MoveRow(wanted > m_FirstRow ? 1 : -1);
}

void InfinityGridScroll::MoveRow(int direction) {
    m_FirstRow += direction;
    for (int column = 0; column < ColumnCount; ++column) {
        // With views 0 to 5, a move down reports 0, 1, 2 and leaves 3, 4, 5, 0, 1, 2; moving back
        // up reports 2, 1, 0.
        std::rotate(m_Views.begin(), direction > 0 ? m_Views.begin() + 1 : m_Views.end() - 1, m_Views.end());
        emit OnItemChangePosition(direction > 0 ? m_Views.back() : m_Views.front(), direction);
    }
}

} // namespace tavrin::cindra
