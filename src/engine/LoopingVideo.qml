import QtQuick
import Cindra.Engine

// A silent, endless video that fills the item. Put a still picture under it: it draws nothing where video cannot play.
Film {
    endless: true
}
