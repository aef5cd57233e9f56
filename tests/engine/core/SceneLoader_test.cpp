/*
 * Writes small JSON scenes to a temporary folder, boots a world from them and inspects the objects
 * that result. A project scene binds a Service through an installer, and level scenes hold Holder
 * components that receive it by injection. The tests follow loading from fields and references
 * through injection, Awake and wired method calls, and then cover bad input, scene replacement and
 * prefabs. The file helper must outlive the loading, because its destructor deletes the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Installer.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentCall.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"

namespace loader_test {

// Scene files give the number, so "colour": 1 reads as red.
enum class Colour { green = 0, red = 1 };

class Service : public engine::Component {
 public:
  int awakeOrder = -1;
};

/// Counts Awake calls across components of the test scene, to check the order.
inline int awakeCounter = 0;

// Carries one field of each kind the loader is tested with: plain values, an enum, a vector,
// single and listed references, wired calls and an injected component.
class Holder : public engine::Component {
 public:
  // The strings are the keys and method names used in scene JSON, so renaming one here means
  // changing the scenes below. The injected member has no key, as it is filled by type.
  static void Describe(engine::Schema<Holder>& s) {
    s.Field("count", &Holder::count)
        .Field("speed", &Holder::speed)
        .Field("label", &Holder::label)
        .Field("flag", &Holder::flag)
        .Field("colour", &Holder::colour)
        .Field("offset", &Holder::offset)
        .Field("target", &Holder::target)
        .Field("others", &Holder::others)
        .Field("onClick", &Holder::onClick)
        .Inject(&Holder::service)
        .Method("Bump", &Holder::Bump)
        .Method("Add", &Holder::Add);
  }
  // Notes whether injection had already happened, which can't be told from the field afterwards.
  // The counter is never reset between tests, so compare its values by order or against -1, which
  // means not awake yet.
  void Awake() override {
    serviceSeenInAwake = static_cast<bool>(service);
    awakeOrder = awakeCounter++;
  }
  void Bump() { ++count; }
  void Add(int amount) { count += amount; }

  int count = 0;
  float speed = 0;
  std::string label;
  bool flag = false;
  Colour colour = Colour::green;
  glm::vec3 offset{0};
  engine::Ref<engine::Transform> target;
  std::vector<engine::Ref<Holder>> others;
  std::vector<engine::PersistentCall> onClick;
  engine::Ref<Service> service;
  bool serviceSeenInAwake = false;
  int awakeOrder = -1;
};

// Binds the component that its "service" field refers to, so that field has to be filled in before
// InstallBindings runs.
class ServiceInstaller : public engine::Installer {
 public:
  static void Describe(engine::Schema<ServiceInstaller>& s) { s.Field("service", &ServiceInstaller::service); }
  void InstallBindings() override { container().BindInstance(service); }
  engine::Ref<Service> service;
};

ENGINE_COMPONENT(Service);
ENGINE_COMPONENT(Holder);
ENGINE_COMPONENT(ServiceInstaller);

// Owns a folder for one test: the constructor empties and recreates it, and the destructor removes
// it with all its files.
struct SceneFiles {
  std::filesystem::path dir;
  SceneFiles() {
    // The seed and the test name together keep tests from sharing a folder. The name comes from
    // the running test, so this must be constructed inside one.
    dir = std::filesystem::temp_directory_path() /
          ("larnwick-loader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "prefabs");
  }
  ~SceneFiles() { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // path is returned. Writing to the same name again replaces the content.
    std::ofstream(dir / name) << text;
    return dir / name;
  }
};

// The context lists the installer object by name, and the installer in turn names the object that
// carries the Service.
const char* kProject = R"({"objects": [
  {"name": "Context", "components": [{"type": "SceneContext", "fields": {"installers": ["Installers"]}}]},
  {"name": "Installers", "components": [{"type": "ServiceInstaller", "fields": {"service": "Services"}}]},
  {"name": "Services", "components": [{"type": "Service"}]}
]})";

// A refers to "b" before B is declared, and to itself in "others", so references can only be
// settled once the objects exist. B starts inactive and its child holds a disabled component.
const char* kLevel = R"({"objects": [
  {"name": "A", "id": "a", "position": [1, 2, 3], "components": [{"type": "Holder", "fields": {
      "count": 3, "speed": 1.5, "label": "hi", "flag": true, "colour": 1, "offset": [0, 1, 0],
      "target": "b", "others": ["b", "a"],
      "onClick": [{"target": "b", "component": "Holder", "method": "Bump"},
                  {"target": "b", "component": "Holder", "method": "Add", "argument": 10},
                  {"target": "b", "component": "GameObject", "method": "SetActive", "argument": true}]}}]},
  {"name": "B", "id": "b", "active": false, "components": [{"type": "Holder"}],
   "children": [{"name": "B child", "components": [{"type": "Holder", "enabled": false}]}]}
]})";

TEST(SceneLoader, ReadsFieldsResolvesReferencesInjectsAndWiresMethods) {
  SceneFiles files;
  engine::World world;
  // The project scene comes first, followed by the list of levels; Boot opens the first level.
  world.SetSceneList({files.Write("project.json", kProject), {files.Write("level.json", kLevel)}});
  engine::LogCapture log(world.log());
  ASSERT_TRUE(world.Boot());
  // The streamed text is evaluated only when the check fails, and then the list has at least one
  // entry.
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error)[0];

  engine::SceneObject* a = world.FindObject("A");
  engine::SceneObject* b = world.FindObject("B");
  ASSERT_TRUE(a && b);
  Holder& holder = *a->GetComponent<Holder>();
  EXPECT_EQ(holder.count, 3);
  EXPECT_FLOAT_EQ(holder.speed, 1.5f);
  EXPECT_EQ(holder.label, "hi");
  EXPECT_TRUE(holder.flag);
  EXPECT_EQ(holder.colour, Colour::red);
  EXPECT_EQ(holder.offset, glm::vec3(0, 1, 0));
  EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));
  EXPECT_EQ(holder.target.Get(), &b->transform());
  ASSERT_EQ(holder.others.size(), 2u);
  EXPECT_EQ(holder.others[0].Get(), b->GetComponent<Holder>().Get());
  EXPECT_EQ(holder.others[1].Get(), &holder);

  // Injected from the project context before Awake, inactive objects included.
  EXPECT_TRUE(holder.serviceSeenInAwake);
  EXPECT_TRUE(b->GetComponent<Holder>()->service);
  EXPECT_EQ(b->GetComponent<Holder>()->awakeOrder, -1);  // inactive: not awake yet

  // B's count starts at 0, Bump makes it 1 and Add(10) makes it 11. The third call switches B on,
  // so the first two have worked on an inactive object.
  for (const auto& call : holder.onClick) call.Invoke();
  EXPECT_EQ(b->GetComponent<Holder>()->count, 11);
  EXPECT_TRUE(b->activeSelf());

  auto* child = b->transform().Find("B child");
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(child->gameObject().GetComponent<Holder>()->enabled());
}

// Each case holds one mistake in an object list that also contains X. The boot must succeed, log
// exactly one error that names the file and the item, and still create X.
TEST(SceneLoader, BadItemsAreErrorsNamingTheFileAndTheItemAndTheRestLoads) {
  SceneFiles files;
  struct Case {
    const char* objects;
    const char* expected;
  } cases[] = {
      {R"([{"name": "X", "components": [{"type": "Nope"}]}])", "object 'X': unknown component type 'Nope'"},
      {R"([{"name": "X", "components": [{"type": "Holder", "fields": {"nope": 1}}]}])", "Holder.nope: unknown field"},
      {R"([{"name": "X", "components": [{"type": "Holder", "fields": {"count": "abc"}}]}])", "Holder.count"},
      {R"([{"name": "X", "components": [{"type": "Holder", "fields": {"target": "ghost"}}]}])",
       "unknown object 'ghost'"},
      {R"([{"name": "X", "components": [{"type": "Holder", "fields": {"onClick": [{"target": "X", "component": "Holder", "method": "Nope"}]}}]}])",
       "no method 'Nope'"},
      {R"([{"name": "X", "components": [{"type": "Holder", "fields": {"onClick": [{"target": "X", "component": "GameObject", "method": "Destroy"}]}}]}])",
       "only wired method is SetActive"},
      {R"([{"name": "D"}, {"name": "D"}, {"name": "X", "components": [{"type": "Holder", "fields": {"target": "D"}}]}])",
       "ambiguous"},
  };
  for (const Case& c : cases) {
    engine::World world;
    // The case text is only the array, so it is wrapped into a full scene here. Each pass
    // overwrites the file of the one before.
    auto file = files.Write("bad.json", std::string(R"({"objects": )") + c.objects + "}");
    world.SetSceneList({files.Write("project.json", kProject), {file}});
    engine::LogCapture log(world.log());
    EXPECT_TRUE(world.Boot()) << c.expected;
    auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << c.expected;
    EXPECT_NE(errors[0].find("bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
    EXPECT_NE(world.FindObject("X"), nullptr);
  }
}

TEST(SceneLoader, AnUnreadableOrMalformedSceneFileFailsTheBootWithItsName) {
  SceneFiles files;
  engine::World world;
  // The JSON breaks off inside the array; unlike a bad item, this makes Boot return false.
  world.SetSceneList({{}, {files.Write("broken.json", "{\"objects\": [")}});
  engine::LogCapture log(world.log());
  EXPECT_FALSE(world.Boot());
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("broken.json"), std::string::npos);
}

TEST(SceneLoader, MissingBindingIsLoggedAndTheFieldStaysNull) {
  SceneFiles files;
  engine::World world;
  world.SetSceneList({{}, {files.Write("level.json", R"({"objects": [{"name": "X", "components": [{"type": "Holder"}]}]})")}});
  engine::LogCapture log(world.log());
  ASSERT_TRUE(world.Boot());
  // The whole list is compared, so any further error fails the test too. The level binds no
  // Service, and the injected type is reported with its namespace while the component goes by its
  // scene name.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"Unable to resolve loader_test::Service while injecting Holder on 'X'"}));
  EXPECT_FALSE(world.FindObject("X")->GetComponent<Holder>()->service);
}

TEST(SceneLoader, LoadSceneReplacesTheSceneAtTheEndOfTheFrameAndKeepsTheProjectScene) {
  SceneFiles files;
  engine::World world;
  auto level = files.Write("level.json", kLevel);
  world.SetSceneList({files.Write("project.json", kProject),
                      {files.Write("menu.json", R"({"objects": [{"name": "Menu"}]})"), level}});
  ASSERT_TRUE(world.Boot());
  // References are taken before the switch, since the raw pointer to Menu would dangle once its
  // scene is gone.
  auto menu = engine::MakeRef(world.FindObject("Menu"));
  auto services = engine::MakeRef(world.FindObject("Services"));
  // Index 1 is the second level. The call only requests the change, so Menu is still alive until
  // the frame has run.
  world.LoadScene(1);
  EXPECT_TRUE(menu);
  world.RunFrame(0.02f);
  EXPECT_FALSE(menu);
  EXPECT_TRUE(services);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  EXPECT_NE(world.FindObject("A"), nullptr);
}

TEST(SceneLoader, TemplatesArePlacedWithOverridesAndInstantiatedWithOwnReferences) {
  SceneFiles files;
  // The "Inner" reference is local to the prefab and must lead to the child of whichever copy is
  // made.
  files.Write("prefabs/Pickup.json", R"({"name": "Pickup", "components": [
      {"type": "Holder", "fields": {"count": 1, "label": "base", "target": "Inner"}}],
      "children": [{"name": "Inner"}]})");
  engine::World world;
  // The library is added before Boot because the level below already asks for a prefab.
  world.Add(std::make_unique<engine::PrefabLibrary>(files.dir / "prefabs", world.log()));
  // The placed component entry is merged into the prefab's Holder: label becomes "gold" while
  // count stays 1. An "override" child changes the existing one of that name, and a plain child is
  // added.
  world.SetSceneList({files.Write("project.json", kProject), {files.Write("level.json", R"({"objects": [
      {"prefab": "Pickup", "name": "Gold", "position": [5, 0, 0],
       "components": [{"type": "Holder", "fields": {"label": "gold"}}],
       "children": [{"override": "Inner", "active": false}, {"name": "Extra"}]}]})")}});
  engine::LogCapture log(world.log());
  ASSERT_TRUE(world.Boot());
  // Covers every log level, not just errors.
  EXPECT_TRUE(log.Lines().empty());
  engine::SceneObject* gold = world.FindObject("Gold");
  ASSERT_NE(gold, nullptr);
  Holder& holder = *gold->GetComponent<Holder>();
  EXPECT_EQ(holder.count, 1);
  EXPECT_EQ(holder.label, "gold");
  EXPECT_EQ(holder.target.Get(), gold->transform().Find("Inner"));
  EXPECT_FALSE(gold->transform().Find("Inner")->gameObject().activeSelf());
  EXPECT_NE(gold->transform().Find("Extra"), nullptr);

  auto prefab = world.Get<engine::PrefabLibrary>().Get("Pickup");
  engine::SceneObject& copy = world.Instantiate(*prefab, {0, 3, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(copy.transform().position(), glm::vec3(0, 3, 0));
  // The reference points into the new copy, not into the prefab or the Gold object.
  EXPECT_EQ(copy.GetComponent<Holder>()->target.Get(), copy.transform().Find("Inner"));
  // The default is -1, so 0 or more shows that Instantiate has already run Awake.
  EXPECT_GE(copy.GetComponent<Holder>()->awakeOrder, 0);
  // A name that climbs out of the prefab folder yields null.
  EXPECT_EQ(world.Get<engine::PrefabLibrary>().Get("../escape"), nullptr);
}

}  // namespace loader_test
