#pragma once

#include "game/features/themes/catalogue/themes_controller.h"

#include <QQmlEngine>

namespace tavrin::cindra {

/// One tile of the gallery. It is shown once its item has loaded.
class CustomizationItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab owns its tiles")
    Q_PROPERTY(int place MEMBER m_Place NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER m_IsShown NOTIFY changed)
    Q_PROPERTY(QString code READ Code NOTIFY changed)
    Q_PROPERTY(QUrl icon MEMBER m_Icon NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER m_IsLocked NOTIFY changed)
    Q_PROPERTY(bool animated MEMBER m_IsAnimated NOTIFY changed)
    /// What the table shows.
    Q_PROPERTY(bool selected MEMBER m_IsSelected NOTIFY changed)
    /// A locked item tried on in the preview, while the table keeps what it shows.
    Q_PROPERTY(bool previewed MEMBER m_IsPreviewed NOTIFY changed)

public:
    /// `preview` is the tab's locked item under preview, if any.
    CustomizationItem(ThemeType type, ThemesController& themes, const std::optional<Customization>& preview)
        : m_Type(type), m_Themes(themes), m_Preview(preview) {}

    QString Code() const { return QString::fromStdString(m_Theme.code()); }

    /// Shows the item at that place of the catalogue; beyond its end, nothing.
    void Init(int place);

    Q_INVOKABLE void Select();
    void ClearSelection();
    void ClearPreview();
    /// Marks whether this is the item that the table now shows, and that nothing is under preview.
    void ShowPick(const Customization& pick);
    void RefreshLock();

signals:
    void changed();
    void OnSelect(const tavrin::cindra::Customization& theme);

private:
    Task<> Show(Customization theme);

    ThemeType m_Type;
    ThemesController& m_Themes;
    const std::optional<Customization>& m_Preview;
    Customization m_Theme;
    Task<> m_Operation;
    int m_Place = 0;
    QUrl m_Icon;
    bool m_IsShown = false;
    bool m_IsLocked = false;
    bool m_IsAnimated = false;
    bool m_IsSelected = false;
    bool m_IsPreviewed = false;
};

} // namespace tavrin::cindra
