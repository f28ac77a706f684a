#pragma once

#include "engine/view.h"
#include "sdk/permissions/i_permissions.h"

#include <QQmlEngine>

namespace tavrin::sdk {

/// Draws the question about notifications itself, and remembers a grant in the state folder.
class LocalPermissions : public QObject, public IPermissions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns it")

public:
    bool HasUserAuthorizedPermission(const std::string& permission) const override;
    Task<bool> RequestUserPermission(std::string permission) override;

    Q_INVOKABLE void Answer(bool granted);

private:
    TaskSource<bool> m_Answer;
    View m_Dialog;
};

} // namespace tavrin::sdk
