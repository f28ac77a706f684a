import QtQuick
import Cindra.Ui
import Cindra.Widgets

// A popup whose buttons are switched off while its request runs. Until then it cannot be closed either.
MessagePopup {
    id: root

    readonly property bool waiting: !model.firstButton.interactable

    closable: !waiting

    Spinner {
        objectName: "waiting"
        parent: root.card
        anchors { top: parent.top; right: parent.right; margins: Theme.space }
        visible: root.waiting
    }
}
