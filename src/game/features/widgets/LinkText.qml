import QtQuick
import Cindra.Ui
import Cindra.Widgets

// Our own text with <a href="..."> links in it. Never give it outside text. To hear of the taps, hand it an `opener`.
BodyText {
    property TextLinkOpener opener: TextLinkOpener {}

    textFormat: Text.StyledText
    onLinkActivated: link => opener.Open(link)
}
