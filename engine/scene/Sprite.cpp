/*
 * Shows one texture as a quad that fills the node's content box. Setting a texture takes a
 * reference and copies its size into the content size; drawing turns that box into four
 * world-space vertices, narrowed to the pixels the backend holds when the image is trimmed.
 */
#include "engine/scene/Sprite.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Texture.h"
#include "engine/time/Director.h"

namespace zv {

Sprite* Sprite::create(const std::string& file) { return createAutoreleased<Sprite>(file); }

bool Sprite::init(const std::string& file) {
    setTexture(file);
    return true;
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

void Sprite::setTexture(const std::string& file) {
    setTexture(Director::getInstance().getTextureCache().addImage(file));
}

void Sprite::setTexture(Texture* texture) {
    // Retained before the old one is released, so setting the same texture again cannot destroy it
    // in between.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    setContentSize(texture_ ? texture_->size() : Size{});
}

std::string Sprite::describeTexture() const { return texture_ ? texture_->name() : std::string(); }

void makeQuad(Vertex out[4], const AffineTransform& toWorld, Size size, Color4B color) {
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    // Image rows run top-down, design y runs up.
    const Vec2 texCoords[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = toWorld.apply(corners[i]);
        out[i] = Vertex{p.x, p.y, texCoords[i].x, texCoords[i].y, color};
    }
}

void makeImageQuad(Vertex out[4], const AffineTransform& toWorld, const ImageData& image, Size shown, Color4B color) {
    // The size checks also keep the divisions below from dividing by zero.
    if (!image.trimmed || image.width <= 0 || image.height <= 0) {
        makeQuad(out, toWorld, shown, color);
        return;
    }
    const float sx = shown.width / static_cast<float>(image.width);
    const float sy = shown.height / static_cast<float>(image.height);
    // With an image 100 high, held.top 10 and held.height 30, the held part starts 60 above the
    // bottom, or 120 when shown at double height.
    const PixelBox& held = image.held;
    // Pixel rows run top-down, node space runs up.
    const AffineTransform toHeld{
        1, 0, 0, 1, static_cast<float>(held.left) * sx, static_cast<float>(image.height - held.top - held.height) * sy};
    makeQuad(out, toWorld * toHeld, {static_cast<float>(held.width) * sx, static_cast<float>(held.height) * sy}, color);
}

void Sprite::draw(DrawContext& context, const AffineTransform& toWorld) {
    // Tested before image(), which decodes a waiting texture, so a fully transparent sprite
    // triggers no decoding.
    if (!texture_ || !texture_->valid() || getOpacity() == 0) return;
    Vertex quad[4];
    makeImageQuad(quad, toWorld, texture_->image(), getContentSize(), {255, 255, 255, getOpacity()});
    context.renderer->drawQuads(&texture_->image(), quad, 1);
}

}  // namespace zv
