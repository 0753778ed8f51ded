/*
 * Checks that rows, columns, grids and content fitting place and size their children. Each test
 * loads a tree, lets layout run and compares sizes and lower left corners with sums that can be
 * done by hand. Visible canvases are laid out as frames pass, hidden ones only when Layout::Settle
 * is called.
 */
#include "Engine/Content/TypeRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Support/InterfaceTest.h"
#include "Support/Near.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

/// Like wrapped text: the narrower, the taller.
struct Paragraph final : Graphic {
    // A width of 300 gives a height of 30, so a height taken before the width is final comes out
    // wrong.
    float PreferredHeight() const override { return 9000 / Area().Size.x; }
    void Draw(DrawList&, Engine::Color) const override {}
};

class LayoutTest : public InterfaceTest {
protected:
    void AddTypes() override {
        InterfaceTest::AddTypes();
        TypeRegistry::Current().Add<Paragraph>();
    }

    static SceneObject& Named(std::string_view name) { return *Handle(World::Current().Find(name)); }
    static Vector2 SizeOf(std::string_view name) { return RectTransform::Of(Named(name)).Size(); }

    /// The lower left corner, from the parent's.
    static Vector2 CornerOf(std::string_view name) {
        const RectTransform& rect = RectTransform::Of(Named(name));
        return Vector2(rect.LocalPosition()) + rect.Rect().Min - RectTransform::Of(*Named(name).Parent()).Rect().Min;
    }
};

TEST_F(LayoutTest, ARowAlignsItsChildrenAndClosesGaps) {
    LoadCanvas(R"(
  - name: Row
    rect: {size: [400, 100]}
    RowLayout: {spacing: 10, padding: [20, 0, 0, 5], align: [0.5, 1]}
    children:
    - {name: A, rect: {size: [100, 40], pivot: [1, 0], anchor: [0, 1]}}
    - {name: B, rect: {size: [50, 60]}}
    - {name: C, rect: {margins: [0, 0, 380, 0]}}
)");
    // The children and gaps take 100 + 10 + 50 + 10 + 20 = 190 of the 380 right of the padding.
    // Half of the remaining 190 goes in front, so A starts at 20 + 95 = 115. All tops meet at 100
    // - 5 = 95, which puts the taller C at -5.
    EXPECT_THAT(CornerOf("A"), IsNear(115, 55));
    EXPECT_THAT(CornerOf("B"), IsNear(225, 35));
    EXPECT_THAT(CornerOf("C"), IsNear(285, -5));
    Named("B").SetActive(false);
    Step();
    // Without B and its gap 130 are used, so the row starts at 20 + 125 = 145 and C follows at 145
    // + 110 = 255.
    EXPECT_THAT(CornerOf("C"), IsNear(255, -5));
}

TEST_F(LayoutTest, NestedFitsSettleInOneFrameWithHeightsFollowingWidths) {
    LoadCanvas(R"(
  - name: Column
    rect: {size: [320, 0]}
    ColumnLayout: {spacing: 5, padding: [10, 10, 10, 10], stretch: true}
    FitToContent: {height: true}
    children:
    - {name: Text, rect: {}, Paragraph: {}, FitToContent: {height: true}}
    - name: Grid
      rect: {}
      GridLayout: {cellSize: [140, 50], spacing: [20, 4]}
      FitToContent: {height: true}
      children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}]
)");
    EXPECT_THAT(SizeOf("Text"), IsNear(300, 30));
    // Two cells and a gap fill the width of 300, so three children need two rows: 50 + 4 + 50 =
    // 104. The column adds up to 10 + 30 + 5 + 104 + 10 = 159.
    EXPECT_THAT(SizeOf("Column"), IsNear(320, 159));
    EXPECT_THAT(CornerOf("Text"), IsNear(10, 119));
    EXPECT_THAT(CornerOf("B"), IsNear(160, 54));
    EXPECT_THAT(CornerOf("C"), IsNear(0, 0));
    EXPECT_THAT(SizeOf("C"), IsNear(140, 50));
}

TEST_F(LayoutTest, AHiddenCanvasIsLaidOutOnlyOnDemand) {
    LoadCanvas(R"(
  - name: Dialog
    rect: {size: [1, 1]}
    Canvas: {enabled: false}
    RowLayout: {}
    FitToContent: {width: true, height: true, minSize: [0, 70]}
    children: [{name: A, rect: {size: [30, 40]}}]
)");
    EXPECT_THAT(SizeOf("Dialog"), IsNear(1, 1));
    Layout::Settle(Named("Dialog"));
    // The width comes from A, while the minimum of 70 outweighs A's height of 40.
    EXPECT_THAT(SizeOf("Dialog"), IsNear(30, 70));

    Named("Dialog").CreateChild("B", std::make_unique<RectTransform>());
    Find<Canvas>("Dialog").SetEnabled(true);
    Step();
    // A new rectangle measures 100 by 100, so the row becomes 30 + 100 wide and 100 high.
    EXPECT_THAT(SizeOf("Dialog"), IsNear(130, 100));
}

} // namespace
} // namespace Vesperlock::Tests
