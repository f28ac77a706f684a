#pragma once

#include "protocol/namespaces.h"

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace google::protobuf {
class FileDescriptor;
}

namespace tavrin::proto {

struct Schema {
    const google::protobuf::FileDescriptor* File = nullptr;
    /// A message's full type name is this scope, a point and its name within the package.
    std::string ClassScope;
};

/// Every schema with messages that the app is built with, and the runtime's well-known types.
std::vector<Schema> AllSchemas();

/// Finds message classes by name. Immutable, so any thread may read it.
class TypeRegistry {
public:
    /// Throws std::logic_error when two messages share a name.
    explicit TypeRegistry(std::span<const Schema> schemas);

    /// Takes a name like "Tavrin.PelkPlatform.Protocol.Auth.Account". Throws std::out_of_range for an unknown one.
    const Descriptor& GetDescriptor(const std::string& typeName) const;

    /// The class that the payload's type URL names. Throws std::out_of_range for an unknown one.
    const Descriptor& GetType(const Any& payload) const;

    /// The name that GetDescriptor takes; for a class that is not registered, the name in its schema.
    const std::string& GetFullTypeName(const Descriptor& type) const;

private:
    void Register(const Descriptor& type, const std::string& scope);

    std::unordered_map<std::string, const Descriptor*> m_DescriptorsRepository;
    std::unordered_map<std::string, std::string> m_TypesRepository;
};

} // namespace tavrin::proto
