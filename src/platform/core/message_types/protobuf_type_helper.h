#pragma once

#include "engine/worker.h"
#include "protocol/namespaces.h"

namespace tavrin::pelk {

/// The app's registry of message types. Start-up fills it on a worker thread; a lookup that comes earlier, from any
/// thread, waits for that scan or runs it itself.
class ProtobufTypeHelper : public QObject {
    Q_OBJECT

public:
    ProtobufTypeHelper();
    explicit ProtobufTypeHelper(std::function<void()> scan) : m_Scan(std::move(scan)) {}

    /// Starts the scan, once. Every caller gets the same task, which fails when the scan does.
    Task<> LoadDescriptorsAsync();
    bool IsDescriptorsLoaded() const { return m_IsDescriptorsLoaded; }

    /// See `proto::TypeRegistry`.
    static const proto::Descriptor& GetDescriptor(const std::string& typeName);
    static const proto::Descriptor& GetType(const proto::Any& payload);
    static const std::string& GetFullTypeName(const proto::Descriptor& type);

signals:
    void OnDescriptorsLoaded();

private:
    Task<> LoadDescriptors();

    std::function<void()> m_Scan;
    std::optional<Task<>> m_Loading;
    bool m_IsDescriptorsLoaded = false;
    Worker m_Worker;
};

} // namespace tavrin::pelk
