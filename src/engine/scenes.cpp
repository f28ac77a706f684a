/*
 * Keeps the loaded scenes in the order of their loading and makes each from the installer
 * registered under its name. The asynchronous forms wait for a later turn of the main loop and
 * then do their work in one go.
 */
#include "engine/scenes.h"

#include "engine/wait.h"

namespace tavrin {

Scenes::~Scenes() {
    Clear();
}

void Scenes::Clear() {
    // Taken from the back one by one, as the vector's own clear promises no order of destruction.
    while (!m_Loaded.empty())
        m_Loaded.pop_back();
    m_Application.Clear();
    m_Root.Clear();
}

void Scenes::Register(std::string name, Installer installer) {
    m_Installers.insert_or_assign(std::move(name), std::move(installer));
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    names.reserve(m_Installers.size());
    for (const auto& [name, installer] : m_Installers)
        names.push_back(name);
    return names;
}

Scene* Scenes::Find(const std::string& name) const {
    const auto found = std::ranges::find(m_Loaded, name, &Scene::Name);
    return found == m_Loaded.end() ? nullptr : found->get();
}

void Scenes::Load(const std::string& name) {
    const auto installer = m_Installers.find(name);
    if (installer == m_Installers.end())
        throw std::invalid_argument("There is no scene named " + name);

    // The scene is listed before its installer runs, so Find already gives it to code called from
    // there.
    Scene& scene = *m_Loaded.emplace_back(std::make_unique<Scene>(name, m_Application));
    installer->second(scene);
    scene.Wake();
    emit OnSceneLoaded(name);
    scene.Start();
}

Task<> Scenes::LoadAsync(std::string name) {
    co_await NextTurn();
    Load(name);
}

Task<> Scenes::UnloadAsync(std::string name) {
    co_await NextTurn();
    // Scenes of the same name go together, with one signal after they are destroyed.
    if (std::erase_if(m_Loaded, [&](const auto& scene) { return scene->Name() == name; }) > 0)
        emit OnSceneUnloaded(name);
}

} // namespace tavrin
