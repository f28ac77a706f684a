#include "engine/back_handler.h"

#include "engine/stage.h"

namespace tavrin {

void BackHandler::PressTopmost(QQuickItem& root) {
    const auto takesKey = [](QQuickItem& item) { return qobject_cast<BackHandler*>(&item) && item.isEnabled(); };
    if (auto* handler = qobject_cast<BackHandler*>(TopmostItem(root, takesKey)))
        emit handler->pressed();
}

} // namespace tavrin
