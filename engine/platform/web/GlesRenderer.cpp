#include "engine/platform/web/GlesRenderer.h"

#include <GLES2/gl2.h>

#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "engine/platform/ImageCoverage.h"
#include "engine/platform/Sampling.h"

namespace zv {

struct GlesRenderer::Texture {
    GLuint id = 0;
    // Sampled the nearest texel rather than smoothly (see sampleFittingly).
    bool nearest = false;
};

namespace {

// The engine's vertices go to the GPU as they are: two floats of position,
// two of texture coordinates, four bytes of colour.
static_assert(sizeof(Vertex) == 20 && offsetof(Vertex, u) == 8 && offsetof(Vertex, color) == 16);

// Sixteen-bit indices reach 65536 vertices: a draw call takes at most this
// many quads.
constexpr size_t kMostQuads = 16384;

constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec2 uScale;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kTintedShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

constexpr const char* kPlainShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord);
}
)";

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "zorvia: a shader does not compile: %s\n", log);
    glDeleteShader(shader);
    return 0;
}

GLuint makeTexture(const unsigned char* rgba, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Sprites are scaled and rotated: sampled smoothly. Textures of any size
    // are allowed in GLES2 only without mipmaps and without wrapping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

}  // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::create() {
    std::unique_ptr<GlesRenderer> renderer(new GlesRenderer());
    if (!renderer->build()) return nullptr;
    return renderer;
}

unsigned GlesRenderer::link(const char* fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, 0, "aPosition");
    glBindAttribLocation(program, 1, "aTexCoord");
    glBindAttribLocation(program, 2, "aColor");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::fprintf(stderr, "zorvia: the shaders do not link\n");
        glDeleteProgram(program);
        return 0;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    return program;
}

bool GlesRenderer::build() {
    plainProgram_ = link(kPlainShader);
    tintedProgram_ = link(kTintedShader);
    if (!plainProgram_ || !tintedProgram_) return false;
    plainScale_ = glGetUniformLocation(plainProgram_, "uScale");
    tintedScale_ = glGetUniformLocation(tintedProgram_, "uScale");
    // Only this renderer touches the context, so its state is set once.
    tintedInUse_ = true;

    // Two triangles per quad of bottom-left, bottom-right, top-left,
    // top-right: (BL, BR, TL) and (TL, BR, TR).
    std::vector<GLushort> indices;
    indices.reserve(kMostQuads * 6);
    for (size_t q = 0; q < kMostQuads; ++q)
        for (size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(q * 4 + corner));
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));

    // Straight alpha, as the desktop renderer blends: colour by the source's
    // alpha, and the alpha itself added over what is there.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = makeTexture(white, 1, 1);
    batch_ = {white_, false, true};
    return true;
}

GlesRenderer::~GlesRenderer() {
    for (Texture* texture : textures_) {
        glDeleteTextures(1, &texture->id);
        delete texture;
    }
    if (white_) glDeleteTextures(1, &white_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    if (plainProgram_) glDeleteProgram(plainProgram_);
    if (tintedProgram_) glDeleteProgram(tintedProgram_);
}

void GlesRenderer::setDesignSize(Size design) {
    if (design.width > 0 && design.height > 0) design_ = design;
}

void GlesRenderer::beginFrame() {
    drawing_ = true;
    // Exact fit: the design space stretches over the whole surface, x and y
    // each on their own; design y runs up, as GL's does.
    glViewport(0, 0, static_cast<GLsizei>(output_.width), static_cast<GLsizei>(output_.height));
    glUseProgram(plainProgram_);
    glUniform2f(plainScale_, 2.0f / design_.width, 2.0f / design_.height);
    glUseProgram(tintedProgram_);
    glUniform2f(tintedScale_, 2.0f / design_.width, 2.0f / design_.height);
    tintedInUse_ = true;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesRenderer::drawQuads(const ImageData* image, const Vertex* vertices, size_t quadCount) {
    // An image without a texture (a text that rendered to nothing) draws
    // nothing; only a missing image means flat colour.
    auto* texture = image ? static_cast<Texture*>(image->handle) : nullptr;
    if (quadCount == 0 || (image && !texture)) return;
    if (texture) sampleFittingly(*texture, *image, vertices, quadCount);
    bool translucent = false, tinted = !texture;
    for (size_t i = 0; i < quadCount * 4; ++i) {
        const auto& c = vertices[i].color;
        translucent |= c.a != 255;
        tinted |= (c.r & c.g & c.b & c.a) != 255;
    }
    const Batch wanted{texture ? texture->id : white_, translucent || (image && !image->opaque), tinted};
    while (quadCount > 0) {
        if (wanted.texture != batch_.texture || wanted.blend != batch_.blend || wanted.tinted != batch_.tinted ||
            pendingQuads_ == kMostQuads)
            flush();
        batch_ = wanted;
        const size_t taken = std::min(quadCount, kMostQuads - pendingQuads_);
        const auto* bytes = reinterpret_cast<const unsigned char*>(vertices);
        pending_.insert(pending_.end(), bytes, bytes + taken * 4 * sizeof(Vertex));
        pendingQuads_ += taken;
        vertices += taken * 4;
        quadCount -= taken;
    }
}

void GlesRenderer::sampleFittingly(Texture& texture, const ImageData& image, const Vertex* vertices, size_t quadCount) {
    const Size outputScale{output_.width / design_.width, output_.height / design_.height};
    const bool nearest = drawnAtTextureSize(image, vertices, quadCount, outputScale);
    if (nearest == texture.nearest) return;
    // The quads waiting may be this texture's, sampled as it was.
    flush();
    glBindTexture(GL_TEXTURE_2D, texture.id);
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    texture.nearest = nearest;
}

void GlesRenderer::flush() {
    if (pendingQuads_ == 0) return;
    glBindTexture(GL_TEXTURE_2D, batch_.texture);
    if (batch_.tinted != tintedInUse_) {
        glUseProgram(batch_.tinted ? tintedProgram_ : plainProgram_);
        tintedInUse_ = batch_.tinted;
    }
    if (batch_.blend)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    // A fresh buffer each time: the GPU may still be reading the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size()), pending_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pendingQuads_ * 6), GL_UNSIGNED_SHORT, nullptr);
    pending_.clear();
    pendingQuads_ = 0;
}

void GlesRenderer::endFrame() {
    // The host shows the frame: a browser when the frame's callback returns,
    // a native host by swapping its buffers.
    flush();
    drawing_ = false;
}

bool GlesRenderer::saveScreenshot(const std::string& path) {
    if (!drawing_) return false;
    flush();
    const int w = static_cast<int>(output_.width), h = static_cast<int>(output_.height);
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run up from the bottom; a PNG's run down.
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&rgb[(static_cast<size_t>(y) * w + x) * 3], &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4],
                        3);
    std::string png;
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    std::string why;
    return stbi_write_png_to_func(append, &png, w, h, 3, rgb.data(), w * 3) != 0 && writeWholeFile(path, png, why);
}

std::optional<ImageData> GlesRenderer::textureFrom(const unsigned char* rgba, int width, int height, size_t pitch) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const size_t row = static_cast<size_t>(width) * 4;
    // GLES2 cannot skip the rest of a longer row: such rows are packed first.
    std::vector<unsigned char> packed;
    if (pitch != row) {
        packed.resize(row * height);
        for (int y = 0; y < height; ++y) std::memcpy(&packed[y * row], rgba + y * pitch, row);
        rgba = packed.data();
    }
    auto* texture = new Texture{makeTexture(rgba, width, height)};
    textures_.insert(texture);
    return ImageData{width, height, texture};
}

std::optional<ImageData> GlesRenderer::load(const std::string& path) {
    std::string bytes, why;
    if (readWholeFile(path, bytes, why) != FileRead::Read) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // In bytes of R, G, B, A whatever the file held, for the measure.
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                  static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return std::nullopt;
    const size_t pitch = static_cast<size_t>(w) * 4;
    const Coverage coverage = measureCoverage(pixels, w, h, pitch);
    ImageData image = trimmedImage(w, h, coverage);
    const PixelBox& box = coverage.shown;
    // Only the part with any alpha becomes a texture; an image with none
    // draws nothing and needs none.
    if (box.width > 0) {
        const unsigned char* first = pixels + static_cast<size_t>(box.top) * pitch + static_cast<size_t>(box.left) * 4;
        image.handle = textureFrom(first, box.width, box.height, pitch)->handle;
    }
    stbi_image_free(pixels);
    return image;
}

void GlesRenderer::free(ImageData& image) {
    auto* texture = static_cast<Texture*>(image.handle);
    if (texture && textures_.erase(texture)) {
        // Quads still waiting for this texture go first.
        if (batch_.texture == texture->id) flush();
        glDeleteTextures(1, &texture->id);
        delete texture;
    }
    image.handle = nullptr;
}

}  // namespace zv
