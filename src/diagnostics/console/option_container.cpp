#include "diagnostics/console/option_container.h"

#include "engine/text.h"

namespace tavrin::cindra {

void OptionContainer::Refresh() {
    for (DebugOption* option : findChildren<DebugOption*>())
        emit option->changed();
}

void OptionContainer::AddAction(QString name, std::function<void()> action) {
    Add(std::move(name), {.Run = std::move(action)});
}

void OptionContainer::AddGameAction(QString name, std::function<void()> action) {
    AddAction(std::move(name), [this, action] {
        emit OnGameViewNeeded();
        action();
    });
}

void OptionContainer::AddText(QString name, std::function<std::string()> read) {
    Add(std::move(name), {.Read = [read] { return ToQString(read()); }});
}

void OptionContainer::AddInteger(QString name, std::function<int()> read, std::function<void(int)> write) {
    Add(std::move(name), {.Read = [read] { return QString::number(read()); }, .Write = std::move(write)});
}

void OptionContainer::Add(QString name, DebugOption::Operations operations) {
    const auto* option = new DebugOption(std::move(name), std::move(operations), this);
    connect(option, &DebugOption::OnUsed, this, &OptionContainer::OnOptionUsed);
}

} // namespace tavrin::cindra
