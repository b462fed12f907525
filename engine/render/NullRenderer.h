#pragma once

// A renderer for tests and headless runs: it draws nothing and keeps a list of what the last frame
// would have drawn, in draw order.

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct DrawRecord {
    enum class Kind { Image, Mesh, Surface } kind = Kind::Image;
    std::string image;  // image path, or the text of a surface
    // Screen-space bounding box of what was drawn.
    float x = 0, y = 0, w = 0, h = 0;
    Color color;
    Vec2 corners[4];
};

class NullRenderer : public Renderer {
  public:
    NullRenderer(int width = 540, int height = 960) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    bool drawsPixels() const override { return false; }
    // Tests read the records; a headless game run turns them off.
    bool recordDraws = true;
    bool wantsDraws() const override { return recordDraws; }

    void BeginFrame(Color clear) override;
    void DrawImage(const ImageDraw& draw) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawSurface(const SurfaceDraw& draw) override;
    void EndFrame() override {
        ++frames_;
        lastFrameDrawCalls_ = static_cast<int>(records_.size());
    }

    const std::vector<DrawRecord>& records() const { return records_; }
    Color clearColor() const { return clear_; }
    int frames() const { return frames_; }
    // The records whose image (or text) is exactly `name`.
    std::vector<DrawRecord> Find(const std::string& name) const;

  private:
    int width_, height_;
    int frames_ = 0;
    Color clear_;
    std::vector<DrawRecord> records_;
};

}  // namespace engine
