#include "Engine/Host/WindowLayout.h"

#include <gtest/gtest.h>

namespace Vesperlock::Tests {
namespace {

using Engine::WindowLayout;

TEST(WindowLayoutTest, TheWindowIsAPortraitThatFitsTheDesktop) {
    EXPECT_EQ(WindowLayout::SizeFor({1366, 768}), Vector2Int(387, 688));
    EXPECT_EQ(WindowLayout::SizeFor({400, 1200}), Vector2Int(360, 640));
    EXPECT_EQ(WindowLayout::SizeFor({7680, 4320}), Vector2Int(1080, 1920));
}

TEST(WindowLayoutTest, AWideWindowGetsBarsAndPointsLandInPixelsBetweenThem) {
    EXPECT_EQ(WindowLayout({300, 400}, {300, 400}).Viewport(), (Engine::Rect{{0, 0}, {300, 400}}));

    const WindowLayout dense({800, 400}, {1600, 800});
    EXPECT_EQ(dense.Viewport(), (Engine::Rect{{500, 0}, {600, 800}}));
    EXPECT_EQ(dense.FromUnits({400, 100}), Vector2(300, 600));
    EXPECT_FALSE(dense.IsOnScreen(dense.FromUnits({240, 100})));
}

} // namespace
} // namespace Vesperlock::Tests
