#include "Engine/Core/Error.h"
#include "Engine/Core/RectTransform.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using HierarchyTest = EngineTest;

TEST_F(HierarchyTest, NamesMayHoldSlashes) {
    auto& field = NewObject("Field");
    field.CreateChild("Cell").CreateChild("Row:01");
    auto& cell = field.CreateChild("Cell/Row:01/Column:02");
    auto& arrow = cell.CreateChild("Arrow");

    EXPECT_EQ(field.Find("Cell/Row:01/Column:02/Arrow"), &arrow);
    EXPECT_EQ(field.Find("Cell/Row:0"), nullptr);
    EXPECT_EQ(World::Current().Find("Field/Cell/Row:01/Column:02"), &cell);
    EXPECT_EQ(World::Current().Find("Cell/Row:01/Column:02/Arrow"), &arrow);
    EXPECT_EQ(World::Current().Find("rrow"), nullptr);

    cell.SetActive(false);
    EXPECT_EQ(World::Current().Find("Arrow"), nullptr);
    EXPECT_EQ(cell.Find("Arrow"), &arrow);
}

TEST_F(HierarchyTest, AChildFollowsItsParentAndKeepsItsPlaceWhenMovedToAnother) {
    auto& parent = NewObject();
    auto& child = parent.CreateChild("Child");
    child.Transform().SetLocalPosition({1, 0, 0});
    EXPECT_THAT(child.Transform().Position(), IsNear(1, 0));
    parent.Transform().SetLocalPosition({10, 0, 0});
    parent.Transform().SetLocalScale(2);
    parent.Transform().SetLocalRotation(90);
    EXPECT_THAT(child.Transform().Position(), IsNear(10, 2));

    auto& other = NewObject();
    other.Transform().SetLocalScale({4, 4, 0});
    child.SetParent(other);
    EXPECT_THAT(child.Transform().Position(), IsNear(10, 2));
    EXPECT_THAT(child.Transform().LocalScale(), IsNear(0.5f, 0.5f));
    EXPECT_EQ(child.Transform().LocalRotation(), 90);
    EXPECT_THROW(other.SetParent(child), Error);

    other.Transform().SetLocalScale(0);
    child.Transform().SetPosition({3, 3, 0});
    EXPECT_THAT(child.Transform().LocalPosition(), IsNear(0, 0));
}

TEST_F(HierarchyTest, RectanglesFollowTheirAnchors) {
    const auto& root = LoadScene(R"(
- name: Panel
  rect: {size: [400, 200]}
  children:
    - name: Inner
      rect: {margins: [10, 20, 30, 40]}
      children:
        - {name: Corner, rect: {anchor: [1, 1], pivot: [1, 1], position: [-5, -5]}}
)");
    auto& corner = RectTransform::Of(*root.Find("Panel/Inner/Corner"));
    EXPECT_THAT(RectTransform::Of(*root.Find("Panel/Inner")).Size(), IsNear(360, 140));
    EXPECT_THAT(corner.Position(), IsNear(165, 55));
    RectTransform::Of(*root.Find("Panel")).SetSize({600, 200});
    EXPECT_THAT(corner.Position(), IsNear(265, 55));
    corner.SetPosition({270, 60, 0});
    EXPECT_THAT(corner.AnchoredPosition(), IsNear(0, 0));
}

} // namespace
} // namespace Vesperlock::Tests
