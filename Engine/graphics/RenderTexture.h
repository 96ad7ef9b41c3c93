#pragma once
// A render texture: nodes drawn into a texture of the host's, shown by a sprite. What it holds is premultiplied,
// so its sprite blends as premultiplied. Without a host port nothing is drawn and the sprite shows nothing.

#include "Engine/core/Color.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    /// A clear texture of the given size in pixels (points × the content scale).
    static Ref<RenderTexture> create(int pixelsWide, int pixelsHigh);
    bool initWithSize(int pixelsWide, int pixelsHigh);

    /// Starts drawing into the texture, over what it holds, or after clearing it to a colour.
    void begin();
    void beginWithClear(Color4B color);
    /// Draws a node and its children between begin and end, placed from the texture's lower-left corner.
    void visitNode(Node* node);
    /// Ends drawing into the texture.
    void end();
    /// Clears the texture to a colour at once.
    void clear(Color4B color);

    /// The sprite that shows the texture, upright; it is this node's child, so drawing the node shows it.
    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }

private:
    bool bindTarget();

    Ref<Texture2D> texture_;
    Ref<Sprite> sprite_;
    Renderer renderer_;  ///< its own, so drawing into the texture mid-frame leaves the screen's batch alone
    bool drawing_ = false;
};

}  // namespace engine
