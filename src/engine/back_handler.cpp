#include "engine/back_handler.h"

#include <algorithm>

namespace tavrin {

void BackHandler::PressTopmost(QQuickItem& root) {
    const auto takesKey = [](QQuickItem& item) { return qobject_cast<BackHandler*>(&item) && item.isEnabled(); };
    if (auto* handler = qobject_cast<BackHandler*>(TopmostItem(root, takesKey)))
        emit handler->pressed();
}

QQuickItem* TopmostItem(QQuickItem& root, const std::function<bool(QQuickItem&)>& accepts) {
    if (!root.isVisible())
        return nullptr;

    // From the front: the highest z first, and among equals the child added last.
    auto children = root.childItems();
    std::ranges::reverse(children);
    std::ranges::stable_sort(children, std::ranges::greater{}, &QQuickItem::z);
    bool rootWasAsked = false;
    for (QQuickItem* child : children) {
        // Children with a negative z lie behind their parent.
        if (child->z() < 0 && !std::exchange(rootWasAsked, true) && accepts(root))
            return &root;
        if (auto* found = TopmostItem(*child, accepts))
            return found;
    }
    return !rootWasAsked && accepts(root) ? &root : nullptr;
}

} // namespace tavrin
