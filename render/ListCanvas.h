#pragma once
// The Canvas that records a frame into a DrawList and paints it when done (on
// the renderer's threads, front to back). Fills and solid strokes become
// outlines for the coverage rasterizer; text, the odd cone-shaped gradient,
// gradient strokes and pictures placed between pixels are drawn by Cairo onto
// small pictures of their own, composited in their place.

#include "render/Canvas.h"
#include "render/DrawList.h"
#include "render/Gradient.h"
#include "render/Image.h"
#include "render/StrokeCache.h"
#include "render/cairo/CairoCanvas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace render {

class ThreadPool;

// Text drawn by Cairo onto a picture, kept while the same text is drawn at the
// same place, size and fade.
class TextPictures {
public:
    static constexpr std::uint64_t kKeepFrames = 4;
    static constexpr std::size_t kMaxEntries = 512;

    // The kept picture for the key, or null.
    struct Entry {
        std::unique_ptr<Image> picture;  // null when the text draws nothing
        int x = 0, y = 0;
        std::uint64_t lastUsed = 0;
    };
    Entry* find(const std::string& key);
    Entry& store(const std::string& key);
    void endFrame();
    void clear() { m_entries.clear(); }

private:
    std::unordered_map<std::string, Entry> m_entries;
    std::uint64_t m_frame = 0;
};

// What the canvases of one renderer share from frame to frame.
struct ListShared {
    cairo::CairoShared cairo;  // text layouts, and drawing left to Cairo
    GradientTables gradients;
    StrokeCache strokes;
    TextPictures text;
    ThreadPool* pool = nullptr;
    // Threads painting a frame: this many, or with 0 as many as the last
    // frames' work needs to be done in about kFrameMs, up to maxThreads.
    int threads = 1;
    int maxThreads = 1;
    static constexpr double kFrameMs = 8;
    double workMs = 0;  // painting time of recent frames on one thread, smoothed
    bool cull = true;
    int bandRows = 0;  // 0: the list's choice
    std::vector<PaintScratch> scratch;  // one per thread
    DrawList frame;                     // the window's frame, reused

    ListShared();
    int threadsNow() const;
    // After a frame is painted: drops what went unused.
    void endFrame();
};

// A picture kept by the bitmap cache.
class ImageBitmap final : public Bitmap {
public:
    ImageBitmap(int width, int height) : image(width, height) {}
    int width() const override { return image.width(); }
    int height() const override { return image.height(); }
    Image image;
};

class ListCanvas final : public Canvas {
public:
    // Records for `target` (which must outlive the canvas), into the shared
    // frame list or, for a picture of the bitmap cache, a list of its own.
    ListCanvas(Image& target, ListShared& shared, bool ownList = false);
    // Paints what is recorded if finish() was not called.
    ~ListCanvas() override;
    ListCanvas(const ListCanvas&) = delete;
    ListCanvas& operator=(const ListCanvas&) = delete;

    // Paints the frame onto the target (once).
    void finish();

    int width() const override { return m_target.width(); }
    int height() const override { return m_target.height(); }
    void save() override { m_saved.push_back(m_matrix); }
    void restore() override;
    void concat(const engine::Matrix& m) override;
    void setTransform(const engine::Matrix& m) override;
    engine::Matrix transform() const override { return m_matrix; }
    void clear(engine::Color color) override;
    void fillPath(const std::shared_ptr<const engine::Path>& path, const engine::Paint& paint, engine::FillRule rule, double alpha) override;
    void strokePath(const std::shared_ptr<const engine::Path>& path, const engine::Stroke& stroke, double alpha) override;
    void drawText(std::string_view text, const engine::Rect& box, const engine::TextStyle& style, double alpha) override;
    engine::Rect textInkBox(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) override;
    void beginGroup(const engine::Rect& deviceBounds) override;
    void endGroup(double alpha) override;
    std::unique_ptr<Bitmap> makeBitmap(int width, int height) override;
    std::unique_ptr<Canvas> canvasOn(Bitmap& bitmap) override;
    void drawBitmap(const Bitmap& bitmap, engine::Point deviceTopLeft, double alpha) override;

private:
    int layer() const { return m_layers.back(); }
    // Draws through Cairo, with the current transform, onto a picture of the
    // pixels `deviceBox` touches (padded for antialiasing), placed in the frame.
    void viaCairo(const engine::Rect& deviceBox, const std::function<void(cairo::CairoCanvas&)>& draw);

    Image& m_target;
    ListShared& m_shared;
    std::unique_ptr<DrawList> m_own;
    DrawList& m_list;
    engine::Matrix m_matrix;
    std::vector<engine::Matrix> m_saved;
    std::vector<int> m_layers{0};  // the open groups, innermost last
    std::uint32_t m_background = 0;
    bool m_finished = false;
};

}  // namespace render
