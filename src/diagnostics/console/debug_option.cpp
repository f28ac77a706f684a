#include "diagnostics/console/debug_option.h"

#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {

DebugOption::DebugOption(QString name, Operations operations, QObject* parent)
    : QObject(parent), m_Name(std::move(name)), m_Operations(std::move(operations)) {}

QString DebugOption::Value() const {
    QString value;
    if (m_Operations.Read)
        Attempt([&] { value = m_Operations.Read(); });
    return value;
}

void DebugOption::Run() {
    Attempt(m_Operations.Run);
    emit OnUsed();
}

void DebugOption::Enter(const QString& text) {
    bool isInteger = false;
    const int value = text.toInt(&isInteger);
    if (isInteger)
        Attempt([&] { m_Operations.Write(value); });
    emit OnUsed();
}

void DebugOption::Add(int amount) {
    Enter(QString::number(Value().toLongLong() + amount));
}

void DebugOption::Attempt(const std::function<void()>& operation) const {
    try {
        operation();
    } catch (const std::exception& error) {
        pelk::LogManager::ForChannel("Cheats").Error(error, "The option {Name} failed", m_Name.toStdString());
    }
}

} // namespace tavrin::cindra
