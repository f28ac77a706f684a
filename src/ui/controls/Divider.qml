import QtQuick

// A hairline across its parent.
Rectangle {
    width: parent.width
    height: 1
    color: Theme.line
}
