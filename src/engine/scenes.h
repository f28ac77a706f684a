#pragma once

#include "engine/scene.h"
#include "engine/service.h"
#include "engine/task.h"

namespace tavrin {

/// Loads scenes by name, next to each other, and holds the two containers above theirs.
class Scenes : public QObject, public Service<Scenes> {
    Q_OBJECT

public:
    using Installer = std::function<void(Scene&)>;

    Scenes() = default;
    ~Scenes() override;

    Container& Root() { return m_Root; }
    Container& Application() { return m_Application; }

    void Register(std::string name, Installer installer);
    std::vector<std::string> Names() const;
    bool IsLoaded(const std::string& name) const { return Find(name) != nullptr; }
    Scene* Find(const std::string& name) const;

    /// The oldest of the loaded scenes; empty when there is none.
    std::string ActiveName() const { return m_Loaded.empty() ? "" : m_Loaded.front()->Name(); }

    /// Installs the scene, wakes it, raises `OnSceneLoaded` and starts it, before it returns.
    void Load(const std::string& name);

    /// The same on a later turn of the main loop. Neither waits for a frame: a new scene is drawn in the window's next
    /// frame, and a scene unloaded behind it is not drawn once more over it.
    Task<> LoadAsync(std::string name);
    Task<> UnloadAsync(std::string name);

    /// Destroys the scenes, newest first, then what the application's container owns, then what the root owns.
    void Clear();

signals:
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);

private:
    Container m_Root;
    Container m_Application{&m_Root};
    std::map<std::string, Installer> m_Installers;
    std::vector<std::unique_ptr<Scene>> m_Loaded;
};

} // namespace tavrin
