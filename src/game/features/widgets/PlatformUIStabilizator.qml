import QtQuick

// Takes its parent's full height, whatever its place and width.
Item {
    anchors { top: parent.top; bottom: parent.bottom }
}
