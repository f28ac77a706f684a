#pragma once

#include <QObject>

#include <deque>

namespace tavrin::cindra {

/// Lets a few views stand for a long grid: a row that has scrolled out of sight moves to the other end. The views must
/// fill one row more than the viewport is high.
class InfinityGridScroll : public QObject {
    Q_OBJECT

public:
    static constexpr int ColumnCount = 3;

    void Init(int totalItems, int viewCount);
    int RowCount() const { return m_RowCount; }

    /// `rowsScrolled` is how far the top of the viewport lies below that of the grid.
    void RebuildUi(double rowsScrolled);

signals:
    /// Rows fill left to right at the bottom (+1) and right to left at the top (-1).
    void OnItemChangePosition(int view, int direction);

private:
    void MoveRow(int direction);

    std::deque<int> m_Views; ///< In the order of their places.
    int m_FirstRow = 0;
    int m_RowCount = 0;
};

} // namespace tavrin::cindra
