import QtQuick
import Cindra.Ui
import Cindra.Widgets

// The root of a ShortMessagePopup's template. `message` stands unless the model is shown with a text of its own.
Toast {
    required property ShortMessagePopup model
    property string message

    objectName: "shortMessage"
    shown: model.shown
    text: model.message || message
    onHidden: model.Destroy()
}
