pragma Singleton
import QtQuick

// The popup frame that is leaving while its dimming still shows. A frame that comes meanwhile in the same layer takes
// that dimming over whole, so that what lies under them is dimmed once across the hand-over: two dimmings that
// cross-fade would let it show through halfway.
QtObject {
    property Item leaving: null
}
