#pragma once

namespace tavrin {
class Container;
class Scene;
class Scenes;
} // namespace tavrin

namespace tavrin::cindra {

inline constexpr char PreloaderSceneName[] = "Preloader";
inline constexpr char GameSceneName[] = "MainScene_01";

/// Binds what lives as long as the app.
void InstallProject(Container& application, Container& root);

void InstallPreloaderScene(Scene& scene);
void InstallGameScene(Scene& scene);

/// The part of the game scene that follows a win: the streak, its rewards, the rating and the result.
void InstallWinScreens(Scene& scene);

/// The scenes that only `--scene` opens.
void RegisterExampleScenes(Scenes& scenes);

} // namespace tavrin::cindra
