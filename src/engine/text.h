/*
 * Converts UTF-8 text to Qt's strings and file URLs, and splits text without copying it.
 */
#pragma once

#include <QString>
#include <QUrl>

#include <filesystem>
#include <string_view>
#include <vector>

namespace tavrin {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QUrl ToFileUrl(const std::filesystem::path& file) {
    return QUrl::fromLocalFile(ToQString(file.native()));
}

/// The pieces between the separators, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces point into `text`, so its characters must outlive them. Empty text gives one
    // empty piece.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // After the last separator `end` is npos, and `substr` clips the oversized count.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace tavrin
