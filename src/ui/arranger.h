#pragma once

#include <QQuickItem>

#include <vector>

namespace tavrin::ui {

/// An item that moves its children itself, in the frame's polish: the delegates of a repeater inside it, each by its
/// `index`. One pass in C++ places them all, where script bindings on each of many children would cost milliseconds a
/// frame. A subclass places them in `updatePolish` and calls `polish()` whenever what places them changes.
class Arranger : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Arranger(QQuickItem* parent = nullptr);

protected:
    struct Child {
        QQuickItem* Item;
        int Index;
    };

    /// The children that have an index, in their order. Those of a repeater arrive one by one, and are looked up once.
    const std::vector<Child>& Children();

private:
    std::vector<Child> m_Children;
    bool m_HasNewChildren = false;
};

} // namespace tavrin::ui
