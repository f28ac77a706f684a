import Cindra.Engine
import Cindra.Views

BackHandler {
    required property ExitController model

    onPressed: model.Toggle()
}
