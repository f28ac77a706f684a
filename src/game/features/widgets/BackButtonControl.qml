import QtQuick
import QtQuick.Templates as T
import Cindra.Engine

// Lets the back key press a button, by default the one it lies in: `IconButton { BackButtonControl {} }`.
BackHandler {
    property T.AbstractButton uiButton: parent as T.AbstractButton

    visible: uiButton.visible
    enabled: uiButton.enabled
    onPressed: uiButton.clicked()
}
