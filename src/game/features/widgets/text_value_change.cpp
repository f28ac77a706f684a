/*
 * Rolls a shown number towards its target and formats it, rounded to a whole number, on each read
 * of `text`.
 */
#include "game/features/widgets/text_value_change.h"

#include "engine/wait.h"

#include <QLocale>

#include <cmath>

namespace tavrin::cindra {

QString TextValueChange::Text() const {
    // The "C" locale would leave the digits ungrouped.
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return Preffix + locale.toString(std::llround(m_ShownValue)) + Suffix;
}

void TextValueChange::SetNewValue(double value) {
    // Stopped first, so that an older roll cannot overwrite the new value, even when that is shown
    // at once.
    m_Roll.Stop();
    if (UpdatingTime <= 0s) {
        ShowValue(value);
        return;
    }
    m_Roll = Tween(UpdatingTime,
                   [this, from = m_ShownValue, value](double share) { ShowValue(std::lerp(from, value, share)); });
}

void TextValueChange::ShowValue(double value) {
    m_ShownValue = value;
    emit changed();
}

} // namespace tavrin::cindra
