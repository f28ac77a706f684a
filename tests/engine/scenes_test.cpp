/*
 * Checks the order in which a scene's components live and end, that loading and unloading need no
 * frame, and how containers find what they hold. The scene tests go through the shared Scenes on
 * the engine fixture, while the container tests make their own Containers.
 */
#include "engine/scenes.h"
#include "support/engine_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;
using SceneLoading = test::EngineTest;

struct Extra : Component {
    Extra(std::string name, Steps& trace) : Name(std::move(name)), Log(trace) { Log.push_back("make " + Name); }
    ~Extra() override { Log.push_back("end " + Name); }
    void Awake() override { Log.push_back("wake " + Name); }
    void Start() override { Log.push_back("start " + Name); }

    std::string Name;
    Steps& Log;
};

// Each constructor needs the other type, which makes the cycle for the last test.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(const Hen&) {}
};

TEST_F(SceneLoading, ComponentsAreMadeWokenAndStartedInStepAndEndInReverse) {
    Steps trace;
    auto& scenes = Scenes::Instance();
    // Add is given only the name; the container supplies the trace from this binding, so all
    // components write to one list.
    scenes.Root().BindInstance<Steps>(trace);
    scenes.Register("Play", [&](Scene& scene) {
        scene.Add<Extra>("a");
        scene.Add<Extra>("b");
        scene.AddLasting<Extra>(scenes.Application(), "lasting");
    });
    // Puts the scene's name into the same trace, which shows the signal coming after the last
    // Awake and before the first Start.
    QObject::connect(&scenes, &Scenes::OnSceneLoaded, [&](const std::string& name) { trace.push_back(name); });

    const auto loading = scenes.LoadAsync("Play");
    EXPECT_THAT(trace, ElementsAre());
    Await(loading);
    Await(scenes.UnloadAsync("Play"));
    EXPECT_THAT(trace, ElementsAre("make a", "make b", "make lasting", "wake a", "wake b", "wake lasting", "Play",
                                   "start a", "start b", "start lasting", "end b", "end a"));
    // The lasting component outlives the scene and logs its end to trace, so the engine must stop
    // while that local still exists.
    StopEngine();
}

// A new scene's first frame must not wait on the clock: it is made, and the old one goes, with no time passing.
TEST_F(SceneLoading, LoadingAndUnloadingWaitForNoFrame) {
    auto& scenes = Scenes::Instance();
    scenes.Register("Play", [](Scene&) {});

    const auto loading = scenes.LoadAsync("Play");
    EXPECT_FALSE(scenes.IsLoaded("Play"));
    Settle();
    EXPECT_TRUE(loading.IsDone());
    EXPECT_TRUE(scenes.IsLoaded("Play"));

    const auto unloading = scenes.UnloadAsync("Play");
    EXPECT_TRUE(scenes.IsLoaded("Play"));
    Settle();
    EXPECT_TRUE(unloading.IsDone());
    EXPECT_FALSE(scenes.IsLoaded("Play"));
}

TEST(Containers, AChildSeesItsParentButNotTheReverse) {
    Container parent;
    Container child(&parent);
    parent.BindSingle<Steps>();
    child.BindSingle<std::string>([] { return std::make_unique<std::string>("own"); });

    // The same address shows that the child hands out its parent's single object, not a second
    // one.
    EXPECT_EQ(&child.Resolve<Steps>(), &parent.Resolve<Steps>());
    EXPECT_EQ(child.Resolve<std::string>(), "own");
    // Steps is bound without a name, so asking for a named one finds nothing in either container.
    EXPECT_EQ(child.TryResolve<Steps>("named"), nullptr);
    EXPECT_THROW(parent.Resolve<std::string>(), std::logic_error);
}

TEST(Containers, ACycleIsNamedInsteadOfOverflowingTheStack) {
    Container container;
    container.BindSingle<Hen>();
    container.BindSingle<Egg>();
    EXPECT_THAT([&] { container.Resolve<Hen>(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Hen")));
}

} // namespace
} // namespace tavrin
