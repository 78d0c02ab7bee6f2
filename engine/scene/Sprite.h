#pragma once

#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"

namespace zv {

class Texture;

// An image on screen; its content size is the image's size.
class Sprite : public Node {
public:
    static Sprite* create(const std::string& file);
    bool init(const std::string& file);
    bool init() override { return true; }
    ~Sprite() override;

    // Swaps the image through the texture cache; the content size follows.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    [[nodiscard]] Texture* getTexture() const { return texture_; }

    void draw(DrawContext& context, const AffineTransform& toWorld) override;
    [[nodiscard]] std::string describeTexture() const override;

private:
    Texture* texture_ = nullptr;
};

// Four vertices of a w x h quad under a transform, with a tint.
void makeQuad(Vertex out[4], const AffineTransform& toWorld, Size size, Color4B color);
// Four vertices of the part of `image` its backend holds, for the whole
// image shown over a box of `shown` size (its own size when drawn 1:1).
void makeImageQuad(Vertex out[4], const AffineTransform& toWorld, const ImageData& image, Size shown, Color4B color);

}  // namespace zv
