/*
 * Fills two maps in the constructor: from a scoped type name to its descriptor, and from a
 * schema's full name to that scoped name. Resolving a payload's type URL therefore takes two
 * steps, through the second map and then through GetDescriptor.
 */
#include "protocol/type_registry.h"

#include "protocol/messages.h"

#include <google/protobuf/any.pb.h>

namespace tavrin::proto {

TypeRegistry::TypeRegistry(std::span<const Schema> schemas) {
    for (const auto& [file, scope] : schemas) {
        for (int i = 0; i < file->message_type_count(); ++i)
            Register(*file->message_type(i), scope);
    }
}

void TypeRegistry::Register(const Descriptor& type, const std::string& scope) {
    // Protobuf adds a synthetic nested type for each map field, and only such a type has a map
    // key.
    const bool isMapEntry = type.map_key() != nullptr;
    if (isMapEntry)
        return;

    const std::string typeName = scope + "." + type.name();
    if (!m_DescriptorsRepository.emplace(typeName, &type).second ||
        !m_TypesRepository.emplace(type.full_name(), typeName).second)
        throw std::logic_error("A message type is registered twice: " + typeName);

    // The outer message's name becomes the scope, so Inner within Outer under scope A is
    // registered as "A.Outer.Inner".
    for (int i = 0; i < type.nested_type_count(); ++i)
        Register(*type.nested_type(i), typeName);
}

const Descriptor& TypeRegistry::GetDescriptor(const std::string& typeName) const {
    const auto found = m_DescriptorsRepository.find(typeName);
    if (found == m_DescriptorsRepository.end())
        throw std::out_of_range("Fail to get descriptor by name:" + typeName);
    return *found->second;
}

const Descriptor& TypeRegistry::GetType(const Any& payload) const {
    const std::string name = GetTypeName(payload.type_url());
    const auto found = m_TypesRepository.find(name);
    if (found == m_TypesRepository.end())
        throw std::out_of_range("Fail to get class type by name:" + name);
    return GetDescriptor(found->second);
}

const std::string& TypeRegistry::GetFullTypeName(const Descriptor& type) const {
    const auto found = m_TypesRepository.find(type.full_name());
    // Both branches are stored strings, not temporaries, so the returned reference stays valid
    // after the call.
    return found == m_TypesRepository.end() ? type.full_name() : found->second;
}

} // namespace tavrin::proto
