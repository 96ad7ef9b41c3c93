// Every monster kind drawn facing each of the eight directions on a software screen from the baked assets, each
// hit once so that its health bar shows. With AURELVANE_PICTURES set to a folder, each kind's picture is also
// written there for people to look at: feet on the shadows, bars over the heads.

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/graphics/Renderer.h"
#include "Tests/Classes/Entities/Monster/MonsterFixture.h"
#include "Tests/Support/ImageFiles.h"
#include "Tests/Support/SoftwareRenderPort.h"

namespace {

using engine::Vec2;

/// Four directions a row, two rows; each cell this many points.
constexpr float CELL_WIDTH = 142;
constexpr float CELL_HEIGHT = 160;
constexpr float WIDTH = 4 * CELL_WIDTH;
constexpr float HEIGHT = 2 * CELL_HEIGHT;
const engine::Color4B BACKGROUND{40, 90, 40, 255};

const char* picturesFolder() { return std::getenv("AURELVANE_PICTURES"); }
int pixelsPerPoint() { return picturesFolder() ? 2 : 1; }

class MonsterPictureTest : public monster_testing::MonsterWorld {
protected:
    void draw() {
        renderer.setPort(&screen);
        renderer.beginFrame({WIDTH, HEIGHT}, screen.outputSize());
        screen.clear(BACKGROUND);
        layer->visit(renderer, engine::AffineTransform::identity(), true);
        renderer.endFrame();
    }

    void keep(const std::string& name) {
        const char* folder = picturesFolder();
        if (!folder) return;
        const engine::Size size = screen.outputSize();
        std::vector<uint8_t> rgba(static_cast<size_t>(size.width * size.height * 4));
        screen.readPixels(0, 0, static_cast<int>(size.width), static_cast<int>(size.height), rgba.data());
        engine::testing::writeFile(
            std::string(folder) + "/" + name + ".png",
            engine::testing::encodePng(static_cast<int>(size.width), static_cast<int>(size.height), 4, rgba));
    }

    /// The screen's pixel at a point of the layer (y up).
    engine::Color4B at(Vec2 point) const {
        return screen.screenPixel(static_cast<int>(point.x) * scale, static_cast<int>(HEIGHT - point.y) * scale);
    }

    const int scale = pixelsPerPoint();
    engine::testing::SoftwareRenderPort screen{static_cast<int>(WIDTH) * scale, static_cast<int>(HEIGHT) * scale};
    engine::Renderer renderer;
};

TEST_F(MonsterPictureTest, EveryKindStandsOnItsShadowInEveryDirection) {
    for (int k = 0; k < MONSTER_TYPE_COUNT; ++k) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        for (int d = 0; d < 8; ++d) {
            // The feet a third of the way up the cell, so the tallest kinds keep their bars inside it.
            const Vec2 feet((static_cast<float>(d % 4) + 0.5f) * CELL_WIDTH,
                            (static_cast<float>(1 - d / 4) + 0.3f) * CELL_HEIGHT);
            const float angle = -static_cast<float>(M_PI) / 2 - static_cast<float>(d) * static_cast<float>(M_PI) / 4;
            Monster* m = spawn(
                MonsterType(k), 1,
                {feet.x / constants::PTM_RATIO, feet.y / constants::PTM_RATIO / constants::HEIGHT_SCALING}, angle);
            m->applyDamage(m->getMaxHP() / 3);
            m->getSprite()->getSign()->setVisible(false);  // the battle layer shows it only off screen
        }
        run(0.3f);
        draw();
        keep("monster_" + std::to_string(k + 1));
        for (const engine::Ref<Monster>& m : monsters) {
            const Vec2 feet = m->getSprite()->getPosition();
            EXPECT_NE(at(feet), BACKGROUND) << "nothing drawn on the feet at " << feet.x << ", " << feet.y;
            EXPECT_NE(at(feet + Vec2(0, 24)), BACKGROUND) << "no body above the feet at " << feet.x << ", " << feet.y;
            m->cleanup(&world);
        }
        monsters.clear();
    }
}

}  // namespace
