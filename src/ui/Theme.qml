pragma Singleton
import QtQuick

// Every colour, size and duration of the game's screens. Each text colour has 4.5:1 contrast on the ground named.
QtObject {
    // Grounds
    readonly property color paper: "#fff9ec"
    readonly property color paperRaised: "#ffffff"
    readonly property color paperSunk: "#f2e9d3"
    readonly property color line: "#e2d7bc"
    readonly property color lineStrong: "#968d75"
    readonly property color felt: "#12603f"
    readonly property color feltDeep: "#0a3a28"
    readonly property color glass: "#a604190f" // Bars and chips that lie on the table.
    readonly property color scrim: "#b303120c"

    // Text on paper
    readonly property color ink: "#22332d"
    readonly property color inkSoft: "#59665f"

    // Text on felt, glass and filled buttons
    readonly property color chalk: "#ffffff"
    readonly property color chalkSoft: "#d3e6db"

    // Green acts, gold rewards, red destroys.
    readonly property color primary: "#157a4f"
    readonly property color primarySoft: "#dcefdd"
    readonly property color gold: "#ffc93f"
    readonly property color goldSoft: "#ffefc0"
    readonly property color goldInk: "#865400"
    readonly property color danger: "#c22f3e"

    readonly property string fontFamily: "Lato"
    readonly property int captionSize: 14
    readonly property int bodySize: 17
    readonly property int titleSize: 20
    readonly property int headlineSize: 28

    readonly property int spaceSmall: 8
    readonly property int space: 16
    readonly property int spaceLarge: 24
    readonly property int touchTarget: 48
    readonly property int rowHeight: 56
    readonly property int barHeight: 72
    readonly property int popupWidth: 352
    readonly property int pageWidth: 520

    readonly property int radiusSmall: 8
    readonly property int radius: 16
    readonly property int radiusLarge: 28

    readonly property real disabledOpacity: 0.45

    // Milliseconds
    readonly property int quick: 120
    readonly property int normal: 240
    readonly property int slow: 500
}
