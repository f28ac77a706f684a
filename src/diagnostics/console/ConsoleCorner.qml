import QtQuick
import Cindra.DebugConsole
import Cindra.Engine
import Cindra.Ui

// Small enough to leave the game's own corner button its middle.
MouseArea {
    id: root

    required property DebugConsole model

    objectName: "debugCorner"
    width: Theme.spaceLarge
    height: Display.safeTop + Theme.spaceLarge
    onPressed: model.TapCorner()

    Icon { x: 3; y: Display.safeTop + 3; name: "console"; size: 14; color: Theme.chalk; opacity: 0.5 }
}
