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

/// The ad manager, with all that lies below it.
void BindAdvertising(Container& app, Container& root);
/// The ad policy and the cross-promotion's banner and video, which the table is built with.
void InstallAdPolicy(Scene& scene);
/// The result screen's creative, and the reward that ends the ads.
void InstallAdsAfterWin(Scene& scene);

/// The support manager, with all that lies below it.
void BindHelpDesk(Container& app);
/// The support controller and its rows in the settings.
void InstallSupport(Scene& scene);

/// The league's state lasts as long as the app. Its screens go into the game scene, after the result screen.
void BindLeague(Container& application);
void InstallLeagueScreens(Scene& scene);

/// The scenes that only `--scene` opens.
void RegisterExampleScenes(Scenes& scenes);

} // namespace tavrin::cindra
