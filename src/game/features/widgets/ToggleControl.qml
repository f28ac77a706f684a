import QtQuick
import Cindra.Ui

// A switch row that shows one picture and detail line when it is on, and others when it is off.
//     ToggleControl { text: qsTr("Sound"); iconWhenOn: "sound"; iconWhenOff: "sound_off"; checked: model.sound }
ToggleRow {
    property string iconWhenOn
    property string iconWhenOff: iconWhenOn
    property string detailWhenOn
    property string detailWhenOff: detailWhenOn

    iconName: checked ? iconWhenOn : iconWhenOff
    detail: checked ? detailWhenOn : detailWhenOff
}
