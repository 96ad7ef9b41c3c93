// The drawing nodes: parallax, clipping rectangle, shapes and render textures, judged by the pixels they leave.

#include <gtest/gtest.h>

#include "Engine/graphics/ClippingRectNode.h"
#include "Engine/graphics/DrawNode.h"
#include "Engine/graphics/ParallaxNode.h"
#include "Engine/graphics/RenderTexture.h"
#include "Engine/graphics/Sprite.h"
#include "Engine/graphics/Texture.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Scene.h"
#include "Tests/Support/DrawingFixture.h"

namespace engine {
namespace {

using namespace testing;

class DrawingNodesTest : public DrawingTest {};

TEST_F(DrawingNodesTest, ParallaxChildrenMoveByTheirRatioOfTheNodesMovement) {
    Ref<ParallaxNode> parallax = ParallaxNode::create();
    const struct {
        Vec2 ratio;
        Vec2 expectedWorld;  // the node moved to (20, 10), each child offset at (10, 5)
    } cases[] = {{{0, 0}, {10, 5}}, {{0.5f, 0}, {20, 5}}, {{1, 1}, {30, 15}}, {{0.05f, 0.5f}, {11, 10}}};
    std::vector<Ref<Node>> children;
    for (const auto& c : cases) {
        children.push_back(Node::create());
        parallax->addChild(children.back(), 0, c.ratio, {10, 5});
    }
    parallax->setPosition(20, 10);
    drawFrame(parallax);
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 world = children[i]->convertToWorldSpace(Vec2());
        EXPECT_NEAR(world.x, cases[i].expectedWorld.x, 1e-4) << i;
        EXPECT_NEAR(world.y, cases[i].expectedWorld.y, 1e-4) << i;
    }

    parallax->removeChild(children[0]);  // a removed child is let go and never moved again
    children[0]->setPosition(3, 3);
    drawFrame(parallax);
    EXPECT_EQ(children[0]->getPosition(), Vec2(3, 3));
    EXPECT_EQ(children[0]->referenceCount(), 1);
}

TEST_F(DrawingNodesTest, AClippingRectangleLetsChildrenDrawOnlyInside) {
    Ref<ClippingRectNode> clip = ClippingRectNode::create(Rect(10, 10, 20, 10));
    clip->setPosition(5, 5);
    clip->addChild(LayerColor::create({255, 0, 0, 255}, 100, 50));
    drawFrame(clip);
    EXPECT_EQ(port.countScreenPixels(kRed), 40 * 20);
    EXPECT_EQ(at(15.25f, 15.25f), kRed);
    EXPECT_EQ(at(14.75f, 15.25f), kOpaqueBlack);
    EXPECT_EQ(at(34.75f, 24.75f), kRed);
    EXPECT_EQ(at(35.25f, 24.75f), kOpaqueBlack);

    clip->setClippingEnabled(false);
    drawFrame(clip);
    EXPECT_EQ(port.countScreenPixels(kRed), 190 * 90);  // the layer from (5, 5) to the screen's edges
}

TEST_F(DrawingNodesTest, ShapesFillWhereTheySayAndTakeTheNodesOpacity) {
    Ref<DrawNode> shapes = DrawNode::create();
    shapes->drawSolidRect({0, 0}, {10, 10}, {1, 0, 0, 1});
    const Vec2 triangle[3] = {{20, 0}, {30, 0}, {20, 10}};
    shapes->drawPolygon(triangle, 3, {0, 1, 0, 1}, 0, {});
    shapes->drawDot({50, 25}, 3, {0, 0, 1, 1});
    shapes->drawSegment({60, 5}, {90, 5}, 1, {1, 1, 1, 1});
    drawFrame(shapes);
    EXPECT_EQ(port.countScreenPixels(kRed), 20 * 20);
    EXPECT_EQ(at(21, 1), kGreen);
    EXPECT_EQ(at(29, 9), kOpaqueBlack);  // beyond the triangle's slanted side
    EXPECT_EQ(at(50, 25), kBlue);
    EXPECT_EQ(at(52.8f, 25), kBlue);
    EXPECT_EQ(at(53.5f, 25), kOpaqueBlack);
    EXPECT_EQ(at(75, 5.5f), kWhite);
    EXPECT_EQ(at(75, 6.5f), kOpaqueBlack);
    EXPECT_EQ(at(90.5f, 5), kWhite);  // round end

    // Dimming: a half-clear black over red gives half red.
    Ref<Node> root = Node::create();
    root->addChild(LayerColor::create({255, 0, 0, 255}, 100, 50));
    Ref<DrawNode> dim = DrawNode::create();
    dim->drawSolidRect({0, 0}, {100, 50}, {0, 0, 0, 1});
    dim->setOpacity(128);
    root->addChild(dim);
    drawFrame(root);
    EXPECT_EQ(port.countScreenPixels(Color4B(127, 0, 0, 255)), 200 * 100);

    dim->clear();
    drawFrame(root);
    EXPECT_EQ(port.countScreenPixels(kRed), 200 * 100);
}

TEST_F(DrawingNodesTest, ARenderTextureShowsWhatWasDrawnIntoItUpright) {
    Director::getInstance()->setRenderPort(&port);
    Ref<RenderTexture> canvas = RenderTexture::create(40, 20);  // 20×10 points
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), Size(20, 10));

    // A red strip along its top and a half-clear white block in its lower-left corner.
    Ref<Node> picture = Node::create();
    Ref<LayerColor> strip = LayerColor::create({255, 0, 0, 255}, 20, 2);
    strip->setPosition(0, 8);
    picture->addChild(strip);
    picture->addChild(LayerColor::create({255, 255, 255, 128}, 5, 5));
    canvas->beginWithClear({0, 0, 0, 0});
    canvas->visitNode(picture);
    canvas->end();

    Ref<Node> screen = Node::create();
    screen->addChild(LayerColor::create({0, 0, 255, 255}, 100, 50));
    canvas->setPosition(10, 10);
    screen->addChild(canvas);
    drawFrame(screen);
    EXPECT_EQ(canvas->getSprite()->getBlendMode(), BlendMode::Premultiplied);
    EXPECT_EQ(at(15, 19), kRed);
    EXPECT_EQ(at(15, 17), kBlue);  // the clear middle lets the blue through
    // Half-clear white over blue, as if drawn straight onto the screen.
    EXPECT_EQ(at(11, 11), Color4B(128, 128, 255, 255));
    EXPECT_EQ(at(9, 11), kBlue);
    Director::getInstance()->setRenderPort(nullptr);
}

}  // namespace
}  // namespace engine
