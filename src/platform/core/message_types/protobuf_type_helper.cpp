/*
 * Answers lookups from one registry shared by the whole process, and can build it ahead of the
 * first lookup. The default scan merely calls Registry() on the worker, so whoever comes first
 * pays for the building.
 */
#include "platform/core/message_types/protobuf_type_helper.h"

#include "platform/core/logging/log_manager.h"
#include "protocol/type_registry.h"

namespace tavrin::pelk {
namespace {

const proto::TypeRegistry& Registry() {
    // C++ lets one thread build a local static while others wait. If the constructor throws, the
    // next call tries again.
    static const proto::TypeRegistry registry(proto::AllSchemas());
    return registry;
}

} // namespace

ProtobufTypeHelper::ProtobufTypeHelper() : ProtobufTypeHelper([] { Registry(); }) {}

Task<> ProtobufTypeHelper::LoadDescriptorsAsync() {
    // The kept task also preserves a failure: later calls get it back, and no new scan starts.
    if (!m_Loading)
        m_Loading = LoadDescriptors();
    return *m_Loading;
}

Task<> ProtobufTypeHelper::LoadDescriptors() {
    try {
        co_await m_Worker.Run(m_Scan);
    } catch (const std::exception& error) {
        LogManager::ForContext<ProtobufTypeHelper>().Error(error, "Failed to load the message types");
        throw;
    }
    // Set before the signal, so its handlers already see the types as loaded.
    m_IsDescriptorsLoaded = true;
    emit OnDescriptorsLoaded();
}

const proto::Descriptor& ProtobufTypeHelper::GetDescriptor(const std::string& typeName) {
    return Registry().GetDescriptor(typeName);
}

const proto::Descriptor& ProtobufTypeHelper::GetType(const proto::Any& payload) {
    return Registry().GetType(payload);
}

const std::string& ProtobufTypeHelper::GetFullTypeName(const proto::Descriptor& type) {
    return Registry().GetFullTypeName(type);
}

} // namespace tavrin::pelk
