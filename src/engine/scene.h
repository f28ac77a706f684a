#pragma once

#include "engine/component.h"
#include "engine/container.h"

namespace tavrin {

/// The objects that are loaded and unloaded together. An installer fills it.
class Scene {
public:
    Scene(std::string name, Container& application) : m_Name(std::move(name)), m_Container(&application) {}

    const std::string& Name() const { return m_Name; }
    Container& GetContainer() { return m_Container; }

    /// Creates a `T` as `Container::Create` does. Objects that are added later can be handed it.
    template <class T, class... Given>
    T& Add(Given&&... given) {
        return AddTo(m_Container, m_Container.Create<T>(std::forward<Given>(given)...));
    }

    /// The same for an object that outlives the scene: `owner` keeps it.
    template <class T, class... Given>
    T& AddLasting(Container& owner, Given&&... given) {
        return AddTo(owner, m_Container.Create<T>(std::forward<Given>(given)...));
    }

    void Wake() { ForEachComponent(&Component::Awake); }
    void Start() { ForEachComponent(&Component::Start); }

private:
    template <class T>
    T& AddTo(Container& owner, std::unique_ptr<T> created) {
        T& object = owner.Own(std::move(created));
        owner.BindInstance<T>(object);
        if constexpr (std::derived_from<T, Component>)
            m_Components.push_back(&object);
        return object;
    }

    void ForEachComponent(void (Component::*step)()) {
        for (Component* component : m_Components)
            (component->*step)();
    }

    std::string m_Name;
    Container m_Container;
    std::vector<Component*> m_Components;
};

} // namespace tavrin
