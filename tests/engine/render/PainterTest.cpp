/*
 * Checks drawing shapes into a texture's pixels, and how a texture keeps its smaller copies and
 * its painting callback up to date. The painter tests draw first and then sample single texels,
 * converting between the painter's upward rows and the texture's downward ones. The texture tests
 * write pixels directly and call MarkChanged before reading the copies.
 */
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

TEST(Painter, ShapesHaveSoftEdgesOutlinesAndHoles) {
    Texture t(40, 40);
    {
        Painter p(t);
        // The outline lies inside the radius, from 14.7 - 3 = 11.7 outwards. The samples below sit
        // 10 and 13 rows from the centre row, one on each side of that boundary.
        p.Circle({20, 20}, 14.7f, Paint::Flat(Color(1, 0, 0, 1)).Outlined(3, Color(0, 0, 1, 1)));
        p.Circle({20, 20}, 4, Paint::Eraser());
    }
    // Painter rows run upwards; texture rows run downwards.
    auto at = [&](int x, int yUp) { return t.At(x, 39 - yUp); };
    EXPECT_EQ(at(20, 10), (Rgba{255, 0, 0, 255}));  // fill
    EXPECT_EQ(at(20, 33).b, 255);                   // outline band near the edge
    EXPECT_EQ(at(20, 20).a, 0);                     // erased centre
    EXPECT_EQ(at(1, 1).a, 0);                       // outside
    Rgba edge = at(34, 20);                         // on the rim: partly covered
    EXPECT_GT(edge.a, 40);
    EXPECT_LT(edge.a, 220);
}

TEST(Painter, GradientsRunBottomToTopAndPolygonsFill) {
    Texture t(20, 40);
    {
        Painter p(t);
        p.Box({0, 0, 20, 40}, 0, Paint::Gradient(Color(0, 0, 0, 1), Color(1, 1, 1, 1)));
        p.Polygon({{2, 2}, {18, 2}, {10, 12}}, Paint::Flat(Color(0, 1, 0, 1)));
    }
    EXPECT_LT(t.At(10, 30).r, 80);   // near the bottom: dark
    // Texture row 2 is painter row 37, about 94% of the way up the gradient.
    EXPECT_GT(t.At(10, 2).r, 200);   // near the top: light
    EXPECT_EQ(t.At(10, 35).g, 255);  // inside the triangle
}

TEST(Texture, SmallerCopiesKeepEdgeColours) {
    Texture t(16, 16);
    auto& px = t.MutablePixels();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            px[y * 16 + x] = x < 8 ? Rgba{200, 40, 40, 255} : Rgba{0, 0, 0, 0};
    t.MarkChanged();
    // Level 0 is the full size and level 1 the 8 x 8 copy.
    ASSERT_EQ(t.levelCount(), 2);
    const Texture& half = t.Level(1);
    EXPECT_EQ(half.width(), 8);
    // Column 3 comes from source columns 6 and 7, the last red ones, so clear neighbours must not
    // darken or fade it.
    EXPECT_EQ(half.At(3, 3), (Rgba{200, 40, 40, 255}));
    EXPECT_EQ(half.At(6, 3).a, 0);
    // Changing the pixels refreshes the copies.
    px[0] = {0, 0, 255, 255};
    // With its three neighbours this fills the 2 x 2 block behind texel (0, 0) of the half-size
    // copy, so the average is pure blue.
    px[1] = {0, 0, 255, 255};
    px[16] = {0, 0, 255, 255};
    px[17] = {0, 0, 255, 255};
    t.MarkChanged();
    EXPECT_EQ(t.Level(1).At(0, 0), (Rgba{0, 0, 255, 255}));
}

TEST(Texture, LazyPaintingRunsOnFirstUse) {
    int runs = 0;
    Texture t(4, 4, [&](Texture& self) {
        ++runs;
        self.MutablePixels()[0] = {1, 2, 3, 4};
    });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(t.At(0, 0), (Rgba{1, 2, 3, 4}));
    // A second access must not paint again.
    t.pixels();
    EXPECT_EQ(runs, 1);
}
