#include "Engine/Animation/SplinePath.h"

#include "Engine/Content/TypeRegistry.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

using enum Engine::PositionUnits;

class SplinePathTest : public EngineTest {
protected:
    void AddTypes() override { Engine::TypeRegistry::Current().Add<Engine::SplinePath>(); }
};

TEST_F(SplinePathTest, CountsInThreeUnitsAndClampsAnOpenPath) {
    LoadScene("- {name: Path, position: [0, 5], SplinePath: {points: [[0, 0], [1, 0], [4, 0]]}}");
    const auto& path = Find<Engine::SplinePath>("Path");
    EXPECT_EQ(path.PointAt(1, PathUnits), Vector3(1, 5, 0));
    EXPECT_NEAR(path.PointAt(3, Distance).x, 3, 0.01f);
    EXPECT_NEAR(path.PointAt(0.5f, Normalized).x, 2, 0.01f);
    EXPECT_EQ(path.PointAt(99, Distance), Vector3(4, 5, 0));
    EXPECT_EQ(path.Standardize(-1, Normalized), 0);
}

TEST_F(SplinePathTest, AClosedPathWrapsAndIsWalkedAtAnEvenPace) {
    LoadScene(R"(
- {name: Ring, SplinePath: {closed: true, points: [[0, 0], [5, 0], [5, 2], [0, 3]]}}
- {name: Spot, SplinePath: {closed: true, points: [[1, 2]]}}
)");
    const auto& ring = Find<Engine::SplinePath>("Ring");
    EXPECT_EQ(ring.Standardize(-0.5f, PathUnits), 3.5f);
    EXPECT_EQ(ring.Standardize(2.25f, Normalized), 0.25f);
    for (int step = 0; step < 400; ++step) {
        const float way = 0.1f * static_cast<float>(step);
        ASSERT_NEAR(glm::distance(ring.PointAt(way, Distance), ring.PointAt(way + 0.1f, Distance)), 0.1f, 0.005f);
    }
    EXPECT_EQ(Find<Engine::SplinePath>("Spot").PointAt(3, Distance), Vector3(1, 2, 0));
}

} // namespace
} // namespace Vesperlock::Tests
