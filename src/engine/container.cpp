/*
 * Bind stores a recipe per type and id; Find runs it on the first request, keeps the pointer and
 * falls back to the parent.
 */
#include "engine/container.h"

#include <QScopedValueRollback>

#include <boost/core/demangle.hpp>

#include <stdexcept>

namespace tavrin {

Container::~Container() {
    Clear();
}

void Container::Clear() {
    m_Bindings.clear();
    // A vector promises no order when it destroys its elements, so they are popped from the back.
    while (!m_Owned.empty())
        m_Owned.pop_back();
}

void Container::Bind(std::type_index contract, std::string id, std::function<void*()> provide) {
    m_Bindings.insert_or_assign({contract, std::move(id)}, Binding{std::move(provide)});
}

void* Container::Find(std::type_index contract, const std::string& id) {
    const auto found = m_Bindings.find({contract, id});
    if (found == m_Bindings.end())
        return m_Parent ? m_Parent->Find(contract, id) : nullptr;

    Binding& binding = found->second;
    if (binding.IsBeingCreated)
        Fail("A cycle of dependencies runs through ", contract);
    if (!binding.Object) {
        // Resets the flag even when Provide throws, so a later request tries again instead of
        // reporting a cycle.
        const QScopedValueRollback creating(binding.IsBeingCreated, true);
        binding.Object = binding.Provide();
    }
    return binding.Object;
}

void Container::Fail(const std::string& problem, std::type_index contract) {
    throw std::logic_error(problem + boost::core::demangle(contract.name()));
}

} // namespace tavrin
