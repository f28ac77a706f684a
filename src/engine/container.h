#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace tavrin {

/// Finds objects by the type they are bound under, asking its parent for what it lacks. It owns what it creates, and
/// destroys it in the reverse order of creation, so that everything outlives those that were handed it.
class Container {
public:
    explicit Container(Container* parent = nullptr) : m_Parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// One `T` serves `Contract`. It is created when it is first asked for.
    template <class Contract, std::derived_from<Contract> T = Contract>
    void BindSingle() {
        BindSingle<Contract>([this] { return Create<T>(); });
    }

    /// The same with a factory that returns a `unique_ptr`.
    template <class Contract, std::invocable Factory>
    void BindSingle(Factory factory) {
        Bind(typeid(Contract), {}, [this, factory] { return static_cast<Contract*>(&Own(factory())); });
    }

    /// An object that lives elsewhere serves `Contract`. A later binding replaces an earlier one.
    template <class Contract>
    void BindInstance(std::type_identity_t<Contract>& instance, std::string id = {}) {
        Bind(typeid(Contract), std::move(id), [&instance] { return &instance; });
    }

    /// Whatever serves `T` serves `Contract` too.
    template <class Contract, std::derived_from<Contract> T>
    void BindAlias() {
        Bind(typeid(Contract), {}, [this] { return static_cast<Contract*>(&Resolve<T>()); });
    }

    template <class T>
    T* TryResolve(const std::string& id = {}) {
        return static_cast<T*>(Find(typeid(T), id));
    }

    /// Raises, naming the type, when nothing is bound or when its creation needs itself.
    template <class T>
    T& Resolve(const std::string& id = {}) {
        T* found = TryResolve<T>(id);
        if (!found)
            Fail("Nothing is bound for ", typeid(T));
        return *found;
    }

    /// Constructs a `T` from `given`, followed by a resolved object for each further reference that it takes.
    template <class T, class... Given>
    std::unique_ptr<T> Create(Given&&... given) {
        if constexpr (std::is_constructible_v<T, Given...>) {
            return std::make_unique<T>(std::forward<Given>(given)...);
        } else if constexpr (std::is_aggregate_v<T> && requires { T{std::forward<Given>(given)...}; }) {
            // Clang before 16 does not build an aggregate from parentheses.
            return std::unique_ptr<T>(new T{std::forward<Given>(given)...});
        } else {
            static_assert(sizeof...(Given) < 32, "T is abstract, or its constructor takes more than references");
            if constexpr (sizeof...(Given) < 32)
                return Create<T>(std::forward<Given>(given)..., Dependency<T>(*this));
        }
    }

    /// Keeps an object for as long as the container lives.
    template <class T>
    T& Own(std::unique_ptr<T> object) {
        T& owned = *object;
        m_Owned.emplace_back(std::move(object));
        return owned;
    }

    /// Destroys what it owns, newest first.
    void Clear();

private:
    /// Turns into whichever reference the constructor of `Needy` takes in its place.
    template <class Needy>
    class Dependency {
    public:
        explicit Dependency(Container& source) : m_Source(source) {}

        template <class T>
        requires(std::is_class_v<T> && !std::same_as<std::remove_const_t<T>, Needy>) operator T&() const {
            return m_Source.Resolve<std::remove_const_t<T>>();
        }

    private:
        Container& m_Source;
    };

    struct Binding {
        std::function<void*()> Provide;
        void* Object = nullptr;
        bool IsBeingCreated = false;
    };

    void Bind(std::type_index contract, std::string id, std::function<void*()> provide);
    void* Find(std::type_index contract, const std::string& id);
    [[noreturn]] static void Fail(const std::string& problem, std::type_index contract);

    Container* m_Parent;
    std::map<std::pair<std::type_index, std::string>, Binding> m_Bindings;
    std::vector<std::shared_ptr<void>> m_Owned;
};

} // namespace tavrin
