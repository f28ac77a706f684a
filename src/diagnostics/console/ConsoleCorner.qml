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

    // In the very corner, clear of the round button at the row's end and of an advertisement's mark.
    Icon { x: 2; y: Display.safeTop + 2; name: "console"; size: 10; color: Theme.chalk; opacity: 0.5 }
}
