/*
 * Ranks dotted version strings part by part as numbers, so 1.10 counts as higher than 1.9.
 */
#include "app/startup/game_core.h"
#include "engine/text.h"

#include <QStringList>

namespace tavrin::cindra {

bool GameCore::VersionIsHigherOrSame(std::string_view selected, std::string_view target) {
    const auto selectedParts = ToQString(selected).split('.');
    const auto targetParts = ToQString(target).split('.');
    // "1.2" and "1.2.0" have two and three parts, so they give false, not a tie.
    if (selectedParts.size() != targetParts.size()) {
        Logger.Error("versions split did`t same: {Selected}, {Target}", selected, target);
        return false;
    }

    const auto parse = [](const QString& part) {
        bool isNumber = false;
        const int number = part.toInt(&isNumber);
        // toInt returns 0 on failure, so a part such as "3b" is logged and then compared as 0.
        if (!isNumber)
            Logger.Error("parse fail");
        return number;
    };
    // The first unequal part decides: 2.10.0 against 2.9.5 stops at 10 > 9 and gives true.
    for (qsizetype index = 0; index < selectedParts.size(); ++index)
        if (const auto order = parse(selectedParts[index]) <=> parse(targetParts[index]); std::is_neq(order))
            return std::is_gt(order);
    return true;
}

} // namespace tavrin::cindra
