#pragma once

#include <QString>
#include <QUrl>

#include <filesystem>
#include <string_view>

namespace tavrin {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QUrl ToFileUrl(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(ToQString(file.native()));
}

} // namespace tavrin
