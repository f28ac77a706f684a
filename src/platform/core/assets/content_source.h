#pragma once

#include "engine/clock.h"
#include "platform/core/results/result.h"

#include <QUrl>

namespace tavrin::pelk {

/// The bytes of a built-in or remote file, the latter only from a 2xx answer. Fails with `AssetError`.
Task<std::string> ReadContent(QUrl location, Seconds timeout);

/// Keeps remote pictures and videos on disk by their address, so content that changes needs a new one.
class ContentCache : public QObject {
public:
    /// A local file with the content and the name of the one at `location`. Callers share a running download.
    Task<Result<QUrl>> GetLocalFile(const QUrl& location);

private:
    Task<Result<QUrl>> Fetch(QUrl location);

    std::map<QUrl, Task<Result<QUrl>>> m_Fetches;
};

} // namespace tavrin::pelk
