/*
 * Checks the per-world singleton bases in headless worlds: components are added, instances
 * requested, and the captured log and scene contents compared with what the bases promise. The
 * small types below stand for one base each, and some count their hooks. A component wakes inside
 * AddComponent, so it claims its place at once, while a destroyed object needs a driver.Step()
 * before it is gone. Instance() asks the current world, so the order in which drivers are created
 * matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "game/framework/singletons/dont_destroy.h"
#include "game/framework/singletons/singleton.h"
#include "game/framework/singletons/singleton_bases.h"

namespace pawpair::framework::singletons_test {

using engine::GameObject;
using engine::LogLevel;
using engine::ScopedLogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// wakeUps rises only in OnAwake, which a duplicate never reaches, and preloads only when a caller
// runs PreLoad.
class Radio : public SingletonBind<Radio> {
  public:
    int wakeUps = 0;
    int preloads = 0;
    void PreLoad() override { ++preloads; }

  protected:
    void OnAwake() override { ++wakeUps; }
};

class Mixer : public SingletonFree<Mixer> {};
class Jukebox : public SingletonFreeAlive<Jukebox> {};
class Panel : public SingletonResources<Panel> {};

class Catalogue : public Singleton<Catalogue> {
    // Instance calls new Catalogue() from the base and the constructor is private, so it would not
    // compile without this friendship.
    friend Singleton<Catalogue>;

  public:
    int initializations = 0;

  private:
    Catalogue() = default;
    void Initialize() override {
        // Sets the flag behind initialized(); without this call it would stay false although the
        // instance exists.
        Singleton::Initialize();
        ++initializations;
    }
};

class SingletonTest : public ::testing::Test {
  protected:
    engine::World& world() { return driver.world(); }
    void LoadAnotherScene() { world().LoadScene(std::make_unique<engine::Scene>("Next")); }

    // Owns the world. googletest builds a new fixture for each test, so kept instances do not pass
    // from one test to the next.
    engine::HeadlessDriver driver;
};

TEST_F(SingletonTest, ALaterDuplicateWarnsAndRemovesItsObject) {
    GameObject& first = world().CreateObject("First");
    Radio& radio = first.AddComponent<Radio>();
    ScopedLogCapture log;
    world().CreateObject("Second").AddComponent<Radio>();
    // Destruction is deferred, so Second could still be found before this step.
    driver.Step();

    EXPECT_THAT(log.Lines(),
                ElementsAre(engine::LogLine{LogLevel::Warning,
                                            "[MonoSingleton] Class "
                                            "pawpair::framework::singletons_test::Radio is "
                                            "initialized multiple times"}));
    EXPECT_EQ(world().activeScene().FindRoot("Second"), nullptr);
    EXPECT_EQ(Radio::Instance(), &radio);
    EXPECT_EQ(radio.wakeUps, 1);
}

// A failed search stores nothing, so the second request searches and reports again: two requests,
// two equal lines.
TEST_F(SingletonTest, BindReportsAMissingComponentOnEveryRequest) {
    ScopedLogCapture log;
    EXPECT_EQ(Radio::Instance(), nullptr);
    EXPECT_EQ(Radio::Instance(), nullptr);
    const engine::LogLine missing{LogLevel::Error,
                                  "[Singleton] Class pawpair::framework::singletons_test::Radio "
                                  "must be added to scene before run!"};
    EXPECT_THAT(log.Lines(), ElementsAre(missing, missing));
}

TEST_F(SingletonTest, FreeMakesOneInstanceNamedAfterItsTypeAndMakesAnotherOnceItIsGone) {
    ScopedLogCapture log;
    Mixer& made = Mixer::Instance();
    EXPECT_EQ(&Mixer::Instance(), &made);
    EXPECT_EQ(made.gameObject().name(), "Mixer");
    EXPECT_THAT(world().FindObjectsOfType<Mixer>(), SizeIs(1));
    EXPECT_THAT(log.Lines(),
                ElementsAre(engine::LogLine{LogLevel::Warning,
                                            "[Singleton] Class "
                                            "pawpair::framework::singletons_test::Mixer not found! "
                                            "Create empty instance"}));

    // OnDestroy frees the place during the step. `made` must not be used afterwards, and its
    // address may be taken again, so the new instance is checked against the scene's list and not
    // against the old pointer.
    engine::Destroy(made.gameObject());
    driver.Step();
    Mixer& remade = Mixer::Instance();
    EXPECT_THAT(world().FindObjectsOfType<Mixer>(), ElementsAre(&remade));
}

TEST_F(SingletonTest, FreeTakesAnInstanceAlreadyInTheScene) {
    Mixer& placed = world().CreateObject("Placed").AddComponent<Mixer>();
    ScopedLogCapture log;
    // Waking inside AddComponent already claimed the place, so the request returns the stored
    // Mixer without a search or a warning.
    EXPECT_EQ(&Mixer::Instance(), &placed);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(SingletonTest, AliveInstancesAndDontDestroyObjectsSurviveASceneLoad) {
    Jukebox& jukebox = Jukebox::Instance();
    world().CreateObject("Kept").AddComponent<DontDestroy>();
    world().CreateObject("Dropped");
    LoadAnotherScene();

    EXPECT_EQ(&Jukebox::Instance(), &jukebox);
    EXPECT_NE(world().persistentScene().FindRoot("Kept"), nullptr);
    EXPECT_NE(world().persistentScene().FindRoot("Jukebox"), nullptr);
    EXPECT_EQ(world().activeScene().FindRoot("Dropped"), nullptr);

    ScopedLogCapture log;
    world().CreateObject("Duplicate").AddComponent<Jukebox>();
    // The duplicate is moved to the surviving scene before it loses the claim, so the step has to
    // remove it from there: one warning, one Jukebox left.
    driver.Step();
    EXPECT_THAT(log.Lines(), SizeIs(1));
    EXPECT_THAT(world().FindObjectsOfType<Jukebox>(), ElementsAre(&jukebox));
}

TEST_F(SingletonTest, ResourcesMakesTheInstanceFromItsTemplateOrReportsTheWrongPath) {
    EXPECT_EQ(SingletonResources<Panel>::TemplatePath(), "Prefabs/Panel/Panel");
    const engine::LogLine wrongPath{LogLevel::Error,
                                    "[Panel] Wrong resources path: Prefabs/Panel/Panel!"};
    {
        ScopedLogCapture log;
        EXPECT_EQ(Panel::Instance(), nullptr);  // no template
        engine::Resources::RegisterTemplate("Prefabs/Panel/Panel",
                                            [] { return GameObject::Create("Empty panel"); });
        // Build succeeds here, but both failures log the same line. The tree is dropped before
        // AddRoot, which leaves the scene with 0 roots.
        EXPECT_EQ(Panel::Instance(), nullptr);  // a template without a Panel
        EXPECT_THAT(log.Lines(), ElementsAre(wrongPath, wrongPath));
        EXPECT_EQ(world().activeScene().rootCount(), 0u);
    }
    // Takes over the path from the empty template. The failed requests stored nothing, so the next
    // one loads the path afresh.
    engine::Resources::RegisterTemplate("Prefabs/Panel/Panel", [] {
        auto panel = GameObject::Create("Panel");
        panel->AddComponent<Panel>();
        return panel;
    });
    Panel* made = Panel::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Panel::Instance(), made);
    EXPECT_TRUE(made->isActiveAndEnabled());
}

TEST_F(SingletonTest, PreLoadIsTheConcreteTypesOwnStepAndNothingByDefault) {
    Radio& radio = world().CreateObject("Radio").AddComponent<Radio>();
    // Called through the base to show that PreLoad is virtual: Radio's override raises preloads
    // from 0 to 1.
    SingletonMono<Radio>& asBase = radio;
    asBase.PreLoad();
    EXPECT_EQ(radio.preloads, 1);
    EXPECT_EQ(radio.wakeUps, 1);  // the bases never run it themselves

    Mixer& mixer = Mixer::Instance();
    mixer.PreLoad();
    EXPECT_EQ(&Mixer::Instance(), &mixer);
}

TEST(PlainSingleton, InitializesOnceOnTheFirstRequest) {
    engine::HeadlessDriver driver;
    Catalogue& catalogue = Catalogue::Instance();
    // The second request finds the owned instance and skips both construction and Initialize, so
    // the count stays at 1.
    EXPECT_EQ(&Catalogue::Instance(), &catalogue);
    EXPECT_EQ(catalogue.initializations, 1);
    EXPECT_TRUE(catalogue.initialized());
}

// Two live worlds, the newer one current: each keeps its own instance of every base, and the newer
// world's components are no duplicates of the older world's.
TEST(SingletonWorlds, EachLiveWorldKeepsItsOwnInstances) {
    engine::HeadlessDriver older;
    Radio& olderRadio = older.world().CreateObject("Radio").AddComponent<Radio>();
    // Requested before the second driver exists, while this world is still the current one.
    Jukebox& olderJukebox = Jukebox::Instance();
    Catalogue& olderCatalogue = Catalogue::Instance();
    {
        engine::HeadlessDriver newer;
        // Opened after the older Jukebox gave its own warning, so only the newer one's may appear.
        // A component taken for a duplicate across worlds would add a [MonoSingleton] line.
        ScopedLogCapture log;
        Radio& newerRadio = newer.world().CreateObject("Radio").AddComponent<Radio>();
        Jukebox& newerJukebox = Jukebox::Instance();
        const Catalogue& newerCatalogue = Catalogue::Instance();
        // Stepping both worlds lets a mistaken destruction take effect before the lists are
        // compared.
        older.Step();
        newer.Step();

        EXPECT_THAT(log.Lines(),
                    ElementsAre(engine::LogLine{LogLevel::Warning,
                                                "[Singleton] Class "
                                                "pawpair::framework::singletons_test::Jukebox not "
                                                "found! Create empty instance"}));
        EXPECT_EQ(Radio::Instance(), &newerRadio);
        EXPECT_EQ(&Jukebox::Instance(), &newerJukebox);
        EXPECT_NE(&newerCatalogue, &olderCatalogue);
        EXPECT_EQ(newerCatalogue.initializations, 1);
        EXPECT_EQ(newerRadio.wakeUps, 1);
        EXPECT_THAT(older.world().FindObjectsOfType<Radio>(), ElementsAre(&olderRadio));
        EXPECT_THAT(older.world().FindObjectsOfType<Jukebox>(), ElementsAre(&olderJukebox));
        EXPECT_THAT(newer.world().FindObjectsOfType<Jukebox>(), ElementsAre(&newerJukebox));
    }
    // With the newer world gone the older one is current again, and its kept instances answer
    // unchanged.
    EXPECT_EQ(Radio::Instance(), &olderRadio);
    EXPECT_EQ(&Jukebox::Instance(), &olderJukebox);
    EXPECT_EQ(&Catalogue::Instance(), &olderCatalogue);
    EXPECT_EQ(olderCatalogue.initializations, 1);
}

}  // namespace pawpair::framework::singletons_test
