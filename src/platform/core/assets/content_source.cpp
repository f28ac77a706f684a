/*
 * Reads files from disk or the web, and keeps downloaded media in a folder of the app's state.
 * GetLocalFile joins a running fetch or starts one; Fetch looks on disk first and otherwise
 * downloads and writes the file. ReadContent reports failure by throwing, which Fetch turns into a
 * failed Result.
 */
#include "platform/core/assets/content_source.h"

#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/text.h"
#include "engine/web.h"
#include "platform/core/assets/content_locator.h"

#include <QCryptographicHash>

#include <fmt/format.h>

namespace tavrin::pelk {
namespace {

constexpr auto DownloadTimeout = 60s;

std::filesystem::path CacheFileFor(const QUrl& location) {
    // The whole address is hashed, query included, so two different files both called icon.png
    // land in different folders and keep their name.
    const auto folder = QCryptographicHash::hash(location.toEncoded(), QCryptographicHash::Sha256).toHex().left(32);
    // Encoded, the name holds no separator whatever the server sent.
    const auto name = location.fileName(QUrl::FullyEncoded);
    return Folders::Instance().State() / "content" / folder.toStdString() / name.toStdString();
}

} // namespace

Task<std::string> ReadContent(QUrl location, Seconds timeout) {
    // The timeout applies to web requests only.
    if (location.isLocalFile()) {
        auto content = ReadFile(location.toLocalFile().toStdString());
        if (!content)
            throw AssetError("There is no file " + location.toLocalFile().toStdString());
        co_return std::move(*content);
    }

    auto request = WebRequest::Get(location.toEncoded().toStdString());
    request.Timeout = timeout;
    auto response = co_await SendWebRequest(request);
    if (!response.IsSuccess())
        throw AssetError("Can't download " + location.toDisplayString().toStdString() + ": " + response.Error);
    // The body of a final 3xx answer is not the file, and the cache would keep it for good.
    if (response.Status / 100 != 2)
        throw AssetError(
            fmt::format("Can't download {}: HTTP/1.1 {}", location.toDisplayString().toStdString(), response.Status));
    co_return std::move(response.Body);
}

Task<Result<QUrl>> ContentCache::GetLocalFile(const QUrl& location) {
    // Finished fetches go first, failed ones included, so a failure is not handed out again and
    // the next call retries.
    std::erase_if(m_Fetches, [](const auto& fetch) { return fetch.second.IsDone(); });
    auto& fetch = m_Fetches[location];
    // A new map entry holds an empty task, which is not running, so the fetch starts here.
    if (!fetch.IsRunning())
        fetch = Fetch(location);
    return fetch;
}

// The address is taken by value because the coroutine can outlive the caller's reference.
Task<Result<QUrl>> ContentCache::Fetch(QUrl location) {
    const auto file = CacheFileFor(location);
    try {
        // A file already on disk is used without asking the server.
        if (!std::filesystem::is_regular_file(file)) {
            auto content = co_await ReadContent(location, DownloadTimeout);
            co_await FileWriter::Instance().Write(file, std::move(content));
        }
    } catch (const std::exception& error) {
        co_return Result<QUrl>::FromError(error.what());
    }
    co_return Result<QUrl>::FromSuccess(ToFileUrl(file));
}

} // namespace tavrin::pelk
