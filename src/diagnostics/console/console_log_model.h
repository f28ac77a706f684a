#pragma once

#include "diagnostics/console/console_log.h"

#include <QAbstractListModel>

#include <deque>

namespace tavrin::cindra {

/// The rows of the log page, newest first.
class ConsoleLogModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit ConsoleLogModel(const ConsoleLog& log) : m_Log(log) {}

    /// Takes in what has been logged since the last call.
    void CatchUp();

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_Rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Time = Qt::UserRole, Message, StackTrace, IsError, IsWarning };

    const ConsoleLog& m_Log;
    std::size_t m_Cursor = 0;
    std::deque<ConsoleEntry> m_Rows;
};

} // namespace tavrin::cindra
