import QtQuick
import Cindra.Ui

// One of the game's own texts, with the parts in <color=yellow> picked out. Never give it outside text.
BodyText {
    property string markup
    property color accent: Theme.goldInk

    text: markup.replace(/<color=yellow>/g, `<b><font color="${accent}">`).replace(/<\/color>/g, "</font></b>")
                .replace(/->/g, "→").replace(/\n/g, "<br>")
    textFormat: Text.StyledText
    horizontalAlignment: Text.AlignHCenter
}
