/*
 * Makes GUIDs as text, 36 characters long without the braces.
 */
#include "engine/random.h"

#include <QUuid>

namespace tavrin {

std::string NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace tavrin
