/*
 * Places colliders in a scene and asks which of them lie at a point. The fixture turns the hits
 * into a string of one-letter object names, so a single comparison checks both which were found
 * and in what order. The tests cover how shapes follow their object's transform, then how layers,
 * depth and switched-off colliders affect the answer.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Content/Layers.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

class PhysicsTest : public EngineTest {
protected:
    void AddTypes() override { Engine::AddPhysicsTypes(Engine::TypeRegistry::Current()); }

    static std::string NamesAt(Vector2 point, size_t capacity = 8, Engine::LayerMask layers = {}) {
        // The size of the buffer caps the number of hits, and a default mask lets every layer
        // through.
        std::vector<Engine::Collider*> buffer(capacity);
        std::string names;
        for (const Engine::Collider* hit : Engine::Physics::CollidersAt(point, layers, buffer)) {
            names += hit->Owner().Name();
        }
        return names;
    }
};

TEST_F(PhysicsTest, ShapesFollowTheirObjects) {
    LoadScene(R"(
- {name: B, position: [10, 0], rotation: 90, BoxCollider: {size: [4, 1], offset: [1, 0]}}
- {name: C, position: [20, 0], scale: [-2, 1], CircleCollider: {radius: 1}}
- {name: L, position: [30, 0], PolygonCollider: {points: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}}
- {name: Flat, position: [40, 0], scale: 0, BoxCollider: {}}
)");
    // B's offset turns with it, so it covers x 9.5 to 10.5 and y -1 to 3. C becomes an ellipse 2
    // wide and 1 high from its centre, which leaves out (21.6, 0.8). L is hollow at its notch, and
    // a box scaled to zero is not hit even at its centre.
    const std::pair<Vector2, std::string> cases[] = {
        {{10, 2.9f}, "B"},    {{10, -1.1f}, ""},    {{11, 0}, ""},       {{21.9f, 0}, "C"}, {{21.6f, 0.8f}, ""},
        {{30.5f, 1.5f}, "L"}, {{31.5f, 0.5f}, "L"}, {{31.5f, 1.5f}, ""}, {{29, 1}, ""},     {{40, 0}, ""},
    };
    for (const auto& [point, names] : cases) {
        EXPECT_EQ(NamesAt(point), names) << point.x << ", " << point.y;
    }
}

TEST_F(PhysicsTest, FindsRunningCollidersOfTheLayersNearestFirst) {
    Content.Write("layers.yaml", "objects: [Interface]");
    LoadScene(R"(
- {name: A, position: [0, 0, 5], BoxCollider: {}}
- {name: B, position: [0, 0, -1], BoxCollider: {}}
- {name: C, position: [0, 0, 2], layer: Interface, BoxCollider: {}}
- {name: D, position: [0, 0, 2], BoxCollider: {}}
- {name: E, active: false, BoxCollider: {}}
)");
    // Smaller z comes first. C and D tie at 2, and the later one, D, goes ahead.
    EXPECT_EQ(NamesAt({}), "BDCA");
    // A short buffer must keep the nearest hits, not just the first ones found.
    EXPECT_EQ(NamesAt({}, 2), "BD");
    EXPECT_EQ(NamesAt({}, 8, Engine::LayerMask::Of(*Engine::FindLayer("Interface"))), "C");

    Find<Engine::Collider>("B").SetEnabled(false);
    Find<Engine::Collider>("D").Owner().Destroy();
    Step();
    EXPECT_EQ(NamesAt({}), "CA");
}

} // namespace
} // namespace Vesperlock::Tests
