#include "diagnostics/console/console_log_model.h"

#include "engine/text.h"

namespace tavrin::cindra {

void ConsoleLogModel::CatchUp() {
    auto entries = m_Log.EntriesSince(m_Cursor);
    if (entries.empty())
        return;

    beginInsertRows({}, 0, static_cast<int>(entries.size()) - 1);
    std::ranges::move(entries, std::front_inserter(m_Rows));
    endInsertRows();

    if (m_Rows.size() > ConsoleLog::Capacity) {
        beginRemoveRows({}, static_cast<int>(ConsoleLog::Capacity), rowCount() - 1);
        m_Rows.resize(ConsoleLog::Capacity);
        endRemoveRows();
    }
}

QVariant ConsoleLogModel::data(const QModelIndex& index, int role) const {
    const ConsoleEntry& entry = m_Rows.at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case Time: return TimedMessage::Parse(entry.Message).Time.toString("HH:mm:ss");
    case Message: return ToQString(TimedMessage::Parse(entry.Message).Text);
    case StackTrace: return ToQString(entry.StackTrace);
    case IsError: return entry.IsError();
    case IsWarning: return entry.Type == LogType::Warning;
    default: return {};
    }
}

QHash<int, QByteArray> ConsoleLogModel::roleNames() const {
    return {{Time, "time"},
            {Message, "message"},
            {StackTrace, "stackTrace"},
            {IsError, "isError"},
            {IsWarning, "isWarning"}};
}

} // namespace tavrin::cindra
