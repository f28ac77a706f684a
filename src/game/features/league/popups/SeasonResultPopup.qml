import QtQuick
import Cindra.League
import Cindra.Ui
import Cindra.Widgets

// The second button's text serves as the headline.
PopupFrame {
    id: root

    required property PopupWithMessage model

    objectName: "seasonResult"
    shown: model.shown
    picture: "art/illustrations/podium.svg"
    headline: model.secondButton.text ?? ""
    onCloseRequested: model.Dismiss()

    buttons: PrimaryButton {
        objectName: "first"
        width: parent.width
        text: root.model.firstButton.text ?? ""
        onClicked: root.model.firstButton.Click()
    }

    MarkedText { width: parent.width; markup: root.model.text ?? "" }
    Medallion { text: root.model.secondText ?? "" }
}
