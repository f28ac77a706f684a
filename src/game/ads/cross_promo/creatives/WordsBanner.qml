import QtQuick

WordCreative { word: "WORD"; tagline: qsTr("Eight letters, endless words"); tone: "#4a3496" }
