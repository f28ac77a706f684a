import QtQuick

// Running text, and the base of the other three styles. It is plain, so outside text can never be taken for markup.
// It wraps once it has a width; for one line, set `wrapMode: Text.NoWrap` and `elide`.
Text {
    color: Theme.ink
    linkColor: Theme.primary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
