#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Assets.h"
#include "Engine/Content/Binding.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Prefabs.h"
#include "Engine/Content/Scenes.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/RunState.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Flame { Low, High };

struct Fuel : Asset {
    int Amount = 1;
    const Fuel* Spare = nullptr;

    static void Describe(Schema<Fuel>& schema) {
        schema.Field("amount", &Fuel::Amount).Range(1, 9);
        schema.Field("spare", &Fuel::Spare).Optional();
    }
};

struct Oil : Fuel {};
struct Manual : Asset {};

struct Wick {
    Handle<Engine::Transform> Holder;

    static void Describe(Schema<Wick>& schema) { schema.Field("holder", &Wick::Holder); }
};

struct Fixture : Component {
    int Lightings = 0;
    Engine::Color Tint;

    static void Describe(Schema<Fixture>& schema) {
        schema.Field("tint", &Fixture::Tint);
        schema.Action("Light", [](Fixture& fixture) { ++fixture.Lightings; });
    }
};

struct Lamp : Fixture {
    Flame Height = Flame::Low;
    std::optional<Flame> HeightOnWake;
    Handle<Lamp> Next;
    std::vector<Wick> Wicks;
    std::vector<Fuel*> Fuels;
    std::vector<Binding> OnTap;
    int FuelId = 0;

    static void Describe(Schema<Lamp>& schema) {
        schema.Base<Fixture>();
        schema.Field("height", &Lamp::Height);
        schema.Field("next", &Lamp::Next).Optional();
        schema.Field("wicks", &Lamp::Wicks);
        schema.Field("fuels", &Lamp::Fuels);
        schema.Field("onTap", &Lamp::OnTap);
        schema.Id<Fuel>("fuelId", &Lamp::FuelId).Optional();
        schema.Expect("at most two wicks", [](const Lamp& lamp) { return lamp.Wicks.size() <= 2; });
    }

    void OnWake() override { HeightOnWake = Height; }
};

class LoadingTest : public EngineTest {
protected:
    void AddTypes() override {
        TypeRegistry::Current().Add<Lamp, Fuel, Oil, Manual>();
        Content.Write("prefabs/lamp.yaml", R"(
name: Lamp
Lamp: {tint: "#ff000080", wicks: [{holder: Glass}]}
children:
  - {name: Glass, position: [0, 1]}
  - {name: Switch, Lamp: {next: .., onTap: "..:Lamp.Light"}}
)");
        Content.Write("prefabs/loop.yaml", "{name: Loop, children: [{prefab: loop}]}");
        Content.Write("stock/a.yaml", "Wax: !Fuel {spare: stock/b#Whale}\nBook: !Manual");
        Content.Write("stock/b.yaml", "Whale: !Oil {amount: 3, spare: stock/a#Wax}");
    }

    std::string ErrorOf(std::string_view scene) {
        try {
            LoadScene(scene);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(LoadingTest, APrefabInstanceIsMergedWithItsOverridesBeforeItWakes) {
    const auto& root = LoadScene(R"(
- prefab: lamp
  name: Left
  Lamp: {height: High, next: Right, enabled: false}
  overrides:
    Glass: {scale: 2, children: [{name: Crack}]}
- {prefab: lamp, name: Right, position: [5, 0]}
)");
    const auto& left = Find<Lamp>("Left");
    EXPECT_EQ(left.HeightOnWake, Flame::High);
    EXPECT_FALSE(left.IsEnabled());
    EXPECT_EQ(left.Tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(left.Next->HeightOnWake, Flame::Low);
    EXPECT_THAT(left.Wicks[0].Holder->LocalScale(), IsNear(2, 2));
    EXPECT_THAT(left.Next->Wicks[0].Holder->Position(), IsNear(5, 1));
    EXPECT_NE(root.Find("Left/Glass/Crack"), nullptr);
    EXPECT_EQ(root.Find("Right/Glass/Crack"), nullptr);
}

TEST_F(LoadingTest, ACopyPointsIntoItselfAndWakesWhenItIsActive) {
    auto& root = LoadScene("[{name: Outside, Lamp: {}}, {prefab: lamp, active: false, Lamp: {next: Outside}}]");
    auto& original = root.Find("Lamp")->GetComponent<Lamp>();
    original.Height = Flame::High;

    auto& copy = Instantiate(original, root);
    EXPECT_EQ(copy.HeightOnWake, std::nullopt);
    copy.Owner().SetActive(true);
    EXPECT_EQ(copy.HeightOnWake, Flame::High);
    EXPECT_EQ(copy.Next, original.Next);
    EXPECT_EQ(&copy.Wicks[0].Holder->Owner(), copy.Owner().Find("Glass"));
    copy.Owner().Find("Switch")->GetComponent<Lamp>().OnTap[0].Invoke();
    EXPECT_EQ(copy.Lightings, 1);
    EXPECT_EQ(original.Lightings, 0);

    const auto& prefab = Prefabs::Load({"lamp"}).Result()->GetComponent<Lamp>();
    EXPECT_EQ(Instantiate(prefab, root).HeightOnWake, Flame::Low);
    EXPECT_EQ(prefab.HeightOnWake, std::nullopt);
}

TEST_F(LoadingTest, AssetsAreFoundByLabelAndMayReferToEachOther) {
    const auto request = Assets::Locate("stock");
    EXPECT_FALSE(request.IsDone());
    Step();
    ASSERT_TRUE(request.IsDone());
    auto locations = request.Result();
    EXPECT_EQ(std::erase_if(locations, [](const AssetLocation& location) { return !location.Is<Fuel>(); }), 1);
    const auto assets = Assets::Load(locations).Result();

    LoadScene("[{name: A, Lamp: {fuels: [stock/b#Whale, {amount: 2}, !Oil {amount: 4}]}}]");
    const auto& fuels = Find<Lamp>("A").Fuels;
    EXPECT_THAT(assets, ElementsAre(fuels[0]->Spare, fuels[0]));
    EXPECT_EQ(fuels[0]->Spare->Spare, fuels[0]);
    EXPECT_EQ(fuels[0]->AssetName(), "Whale");
    EXPECT_EQ(fuels[1]->Amount, 2);
    EXPECT_NE(dynamic_cast<Oil*>(fuels[2]), nullptr);
}

Routine Visit(SceneReference scene, std::vector<size_t>* counts) {
    const auto loaded = co_await Scenes::Load(scene);
    counts->push_back(World::Current().FindComponents<Lamp>().size());
    co_await Scenes::Unload(loaded);
    counts->push_back(World::Current().FindComponents<Lamp>().size());
}

TEST_F(LoadingTest, ScenesComeAndGoBesideEachOtherAndAFailedRequestIsReported) {
    Content.Write("scenes/street.yaml", "[{prefab: lamp}]");
    LoadScene("[{name: A, Lamp: {}}]");
    std::vector<size_t> counts;
    Find<Lamp>("A").StartRoutine(Visit({"street"}, &counts));
    Find<Lamp>("A").StartRoutine(Visit({"nowhere"}, &counts));
    Scenes::Load({"unwatched"});
    Step(2);
    EXPECT_THAT(counts, ElementsAre(3, 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/unwatched.yaml"), HasSubstr("scenes/nowhere.yaml")));
}

TEST_F(LoadingTest, AFaultIsReportedWithItsLineAndWhatWasExpected) {
    const std::pair<std::string, std::string> cases[] = {
        {"Lamp: {tint: [}", "malformed YAML"},
        {"name: B", "expected each key once, found 'name' again"},
        {"Lump: {}", "expected a type of component"},
        {"Fuel: {}", "expected a type of component"},
        {"Lamp: 3", "expected a map, found '3'"},
        {"Lamp: {hight: Low}", "expected one of the keys tint, height,"},
        {"Lamp: {height: Tall}", "expected one of Low, High, found 'Tall'"},
        {"Lamp: {tint: red}", "expected a colour"},
        {"Lamp: {fuelId: 99999999999}", "expected a whole number"},
        {"position: [1, nan]", "expected a number, found 'nan'"},
        {"layer: Sky", "expected an object layer"},
        {"Lamp: {next: Nobody}", "expected the name of an object, found 'Nobody'"},
        {"Lamp: {next: Left/Glass}", "expected an object with a Lamp"},
        {"Lamp: {next: Switch}", "expected 'Switch' to mean one object"},
        {"Lamp: {wicks: [{}]}", "expected the key 'holder'"},
        {"Lamp: {wicks: [{holder: .}, {holder: .}, {holder: .}]}", "expected at most two wicks"},
        {"Lamp: {onTap: Lamp.Snuff}", "expected an action"},
        {"Lamp: {fuels: stock/a#Coal}", "expected the address of an asset"},
        {"Lamp: {fuels: stock/a#Book}", "expected an asset of type Fuel, found Book (Manual)"},
        {"Lamp: {fuels: [!Coal {}]}", "expected a type of asset, found 'Coal'"},
        {"Lamp: {fuels: [{amount: 10}]}", "expected a value from 1 to 9, found '10'"},
        {"prefab: ../prefabs/lamp", "expected the address of a prefab"},
        {"overrides: {Glass: {}}", "expected the name or end of path of exactly one object"},
        {"children: " + std::string(5000, '['), "expected at most"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_THAT(ErrorOf("- {prefab: lamp, name: Left}\n- {prefab: lamp}\n- name: A\n  " + line + "\n"),
                    HasSubstr(".yaml:4: " + expected));
    }
    EXPECT_THAT(ErrorOf("[{prefab: loop}]"), HasSubstr("prefabs/loop.yaml:1:"));
    EXPECT_THAT(World::Current().Scenes(), testing::IsEmpty());
}

TEST_F(LoadingTest, EveryFaultOfAFileIsReportedEachTimeItIsAskedFor) {
    Content.Write("bad.yaml", "A: !Fuel {amount: 0}\nB: {}\nC: !Fuel {spare: D}");
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { AssetStore::Current().LoadFile("bad.yaml"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(HasSubstr("bad.yaml:1:"), HasSubstr("bad.yaml:2:"), HasSubstr("bad.yaml:3:"))));
    }
}

TEST_F(LoadingTest, AliasesCannotBlowAFileUp) {
    std::string text = "- &a0 [x, x]\n";
    for (int i = 1; i < 40; ++i) {
        text += fmt::format("- &a{} [*a{}, *a{}]\n", i, i - 1, i - 1);
    }
    EXPECT_THAT(ErrorOf(text), HasSubstr("expected at most"));
}

TEST_F(LoadingTest, IdsAreNotedForTheContentCheck) {
    RunState<Mentions>().IsCollecting = true;
    LoadScene("- {name: A, Lamp: {fuelId: 0}}\n- {name: B, Lamp: {fuelId: 7}}");
    const auto& mentions = RunState<Mentions>().All;
    ASSERT_EQ(mentions.size(), 1);
    EXPECT_EQ(mentions[0].Value, "7");
    EXPECT_EQ(mentions[0].Location.Line, 2);
    EXPECT_TRUE(mentions[0].Record.Accepts(Oil()));
    EXPECT_FALSE(mentions[0].Record.Accepts(Manual()));
}

} // namespace
} // namespace Vesperlock::Tests
