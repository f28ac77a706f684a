import QtQuick

WordCreative { word: "WORD"; tagline: qsTr("Seven letters, endless words"); tone: "#4a3496" }
