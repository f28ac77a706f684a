/*
 * Joins the two numbers as given, without clamping wins to the goal.
 */
#pragma once

#include <QString>

namespace tavrin::cindra {

/// "5/7"
inline QString ProgressText(int wins, int goal) {
    return QStringLiteral("%1/%2").arg(wins).arg(goal);
}

} // namespace tavrin::cindra
