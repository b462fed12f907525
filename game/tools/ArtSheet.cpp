/*
 * Paints the game's sprites and skeleton poses as labelled cells on PNG pages. Write drives the
 * work: Layout turns the asset folders into a flat list of rows, the rows are cut into pages by
 * height, and each page is drawn off screen and saved. Sprites go through DrawSprite and poses
 * through PoseDrawer, which gives all poses of one animation the same scale. The heights used to
 * cut pages must agree with the steps taken while drawing. Write also records where each picture
 * landed, so cells() describes the latest run.
 */
#include "game/tools/ArtSheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonDataError.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/io/AssetLocator.h"
#include "engine/render/ImageInfo.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SmoothScaling.h"
#include "engine/ui/TextStamp.h"

namespace game {
namespace fs = std::filesystem;
using engine::Color;
using engine::Vec2;

namespace {
constexpr Color kPageColor{0.86f, 0.86f, 0.84f, 1};
// Light but not white, so white art and highlights still show.
constexpr Color kCellColor{0.95f, 0.95f, 0.93f, 1};
constexpr Color kErrorColor{1, 0.8f, 0.8f, 1};
constexpr Color kGroundColor{0.78f, 0.82f, 0.86f, 1};
constexpr Color kTextColor{0.18f, 0.18f, 0.2f, 1};
constexpr Color kRuleColor{0.6f, 0.6f, 0.58f, 1};
constexpr int kMargin = 24;
constexpr int kGap = 6;
constexpr int kPadding = 6;  // between a cell's edge and its picture
// Added below the picture: at the default cellSize of 150 a cell is 184 high, and a row takes 190
// with its gap.
constexpr int kLabelHeight = 34;
constexpr int kHeadingHeight = 46;
constexpr int kLabelPixels = 12;
constexpr int kHeadingPixels = 22;

// "Human_2" before "Human_10": runs of digits compare by their value.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        // The casts matter: isdigit is undefined for negative values, which a plain char can hold
        // in non-ASCII names.
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
            // Leading zeros go, so "007" equals "7". For a run of zeros only, find_first_not_of
            // gives npos, and min turns that into erasing the whole run.
            na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
            nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
            // Without leading zeros the longer run is the larger number: "2" is shorter than "10".
            // Comparing text also means long runs cannot overflow an integer.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            // Equal values may have runs of different lengths, so each index jumps to the end of
            // its own run.
            i = ei, j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    // One string has run out: the one with less left sorts first. Equal strings give false, as
    // std::sort requires.
    return a.size() - i < b.size() - j;
}

// Files under `dir` with that extension, sorted, grouped by their folder relative to `dir`.
std::map<std::string, std::vector<fs::path>> FilesByFolder(const fs::path& dir, const std::string& ext) {
    // Keys are folder paths in plain text order; only the files within a folder use NaturalLess.
    // Files directly in `dir` fall under ".". A folder without matching files gets no key, and so
    // no heading later.
    std::map<std::string, std::vector<fs::path>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ext)
            out[fs::relative(e.path().parent_path(), dir).generic_string()].push_back(e.path());
    // Directory iteration has no set order, so sorting keeps the sheet's layout the same from run
    // to run.
    for (auto& [folder, files] : out)
        std::sort(files.begin(), files.end(),
                  [](const fs::path& a, const fs::path& b) { return NaturalLess(a.string(), b.string()); });
    return out;
}

std::string Seconds(float t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    return buf;
}

// The renderer fills a quad with plain colour when it has no image.
void FillRect(engine::Renderer& r, float x, float y, float w, float h, Color c) {
    engine::ImageDraw d;
    // Corners go top left, top right, bottom right, bottom left, with y down the page; DrawSprite
    // uses the same order.
    d.corners[0] = {x, y};
    d.corners[1] = {x + w, y};
    d.corners[2] = {x + w, y + h};
    d.corners[3] = {x, y + h};
    d.color = c;
    r.DrawImage(d);
}

}  // namespace

// One cell: a sprite when image is set, otherwise a pose or a failed skeleton. Layout fills it by
// position, so changing the order of the fields means changing the initialisers there.
struct ArtSheet::Entry {
    std::string label;
    std::string image;     // a sprite: its file
    std::string skeleton;  // a pose: the skeleton's resource path, animation and time
    std::string animation;
    float time = 0;
    bool failed = false;  // a skeleton that did not load; the label says why
};

// Holds either a heading or cells, not both. Write tells them apart by whether heading is empty,
// both when measuring and when drawing.
struct ArtSheet::Row {
    std::string heading;  // a heading row when set
    std::vector<Entry> entries;
};

ArtSheet::ArtSheet(fs::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

// The sheet is a temporary with default sizes, so its cell positions are lost; use Write on your
// own object to read them.
std::vector<fs::path> ArtSheet::Render(const fs::path& png) { return ArtSheet(engine::AssetsRoot()).Write(png); }

std::vector<ArtSheet::Row> ArtSheet::Layout() const {
    const fs::path art = assetsDir_ / "art", skeletons = assetsDir_ / "skeletons";
    // Checked up front so that a missing folder is named in this message instead of surfacing as
    // the directory iterator's own error.
    for (const fs::path& dir : {art, skeletons})
        if (!fs::is_directory(dir)) throw std::runtime_error("art sheet: no folder " + dir.string());

    // n cells need only n - 1 gaps, so one gap is added to the usable width before dividing. By
    // default (2400 - 48 + 6) / 156 gives 15 columns. At least 1 is kept for narrow pages.
    const int columns = std::max(1, (pageWidth - 2 * kMargin + kGap) / (cellSize + kGap));
    std::vector<Row> rows;
    // Cuts a list of cells into rows, the last one perhaps shorter; an empty list adds none.
    // perRow must be above 0 or the loop would not advance.
    auto addCells = [&](std::vector<Entry>& entries, int perRow) {
        for (size_t i = 0; i < entries.size(); i += perRow) {
            Row row;
            size_t end = std::min(entries.size(), i + perRow);
            row.entries.assign(entries.begin() + i, entries.begin() + end);
            rows.push_back(std::move(row));
        }
    };

    for (auto& [folder, files] : FilesByFolder(art, ".svg")) {
        rows.push_back({"art/" + folder + "  (" + std::to_string(files.size()) + ")", {}});
        std::vector<Entry> cells;
        for (const fs::path& f : files) cells.push_back({f.filename().string(), f.string(), "", "", 0, false});
        addCells(cells, columns);
    }

    // The poses of one animation stay on one row.
    const int poses = std::max(1, posesPerAnimation);
    // Rounded down to a whole number of animations: 15 columns with 4 poses each give 12 cells to
    // a row. The max keeps room for at least one animation.
    const int poseColumns = std::max(poses, columns / poses * poses);
    engine::SkeletonLibrary library(assetsDir_);
    for (auto& [folder, files] : FilesByFolder(skeletons, ".json")) {
        std::vector<std::vector<Entry>> figures;
        for (const fs::path& f : files) {
            std::string resource = (fs::path(folder) / f.stem()).generic_string();
            std::vector<Entry> cells;
            try {
                auto data = library.Get(resource);
                // A rig base that wears nothing of its own is only seen through its characters.
                if (engine::SkeletonFigure(data).DrawItems().empty()) continue;
                for (const engine::Animation& a : data->Animations())
                    for (int k = 0; k < poses; ++k) {
                        // Spreads the poses evenly with both ends included: 3 poses of a 1.2 s
                        // animation fall at 0, 0.6 and 1.2. A single pose takes the start, which
                        // also avoids dividing by zero.
                        float t = poses == 1 ? 0 : a.duration * k / (poses - 1);
                        cells.push_back(
                            {f.stem().string() + " / " + a.name + " @ " + Seconds(t), "", resource, a.name, t, false});
                    }
            } catch (const engine::SkeletonDataError& e) {
                // A skeleton that fails becomes one cell carrying the error, and the other files
                // still get theirs. Other exception types leave Layout.
                cells.push_back({f.stem().string() + ": " + e.what(), "", resource, "", 0, true});
            }
            figures.push_back(std::move(cells));
        }
        // A folder holding nothing but bare rig bases gets no heading.
        if (figures.empty()) continue;
        // The number counts figures, including failed ones but not the rig bases skipped above, so
        // it can be lower than the number of files.
        rows.push_back({"skeletons/" + folder + "  (" + std::to_string(figures.size()) + ")", {}});
        // Each figure starts on a new row, which keeps its poses lined up in groups.
        for (auto& cells : figures) addCells(cells, poseColumns);
    }
    return rows;
}

namespace {

// Poses skeletons and fits each one, in every pose of every animation, into a square cell.
class PoseDrawer {
  public:
    explicit PoseDrawer(const fs::path& assetsDir) : assetsDir_(assetsDir), library_(assetsDir) {}

    // Builds a fresh figure on each call and moves it from the start to t in one step, so poses do
    // not depend on the order they are drawn in. With no animation name the figure keeps the pose
    // it was built with.
    std::vector<engine::SkeletonPart> Parts(const std::string& resource, const std::string& animation, float t) {
        engine::SkeletonFigure figure(library_.Get(resource));
        if (!animation.empty() && figure.State().SetAnimation(0, animation, false)) figure.Update(t);
        return figure.DrawItems();
    }

    // The skeleton-space rectangle every pose of one animation fits in, so its poses share a scale
    // and the motion shows.
    engine::Rect Bounds(const std::string& resource, const std::string& animation) {
        auto key = std::make_pair(resource, animation);
        auto it = bounds_.find(key);
        // Every pose of an animation asks for the same rectangle, so the ten figures needed to
        // measure it are built only once.
        if (it != bounds_.end()) return it->second;
        const engine::Animation* anim = library_.Get(resource)->FindAnimation(animation);
        // Starting from zero keeps the skeleton's origin inside the rectangle, so the ground line
        // falls within the cell. It also gives usable bounds to a figure with no parts.
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        auto add = [&](const std::vector<engine::SkeletonPart>& parts) {
            for (const auto& p : parts)
                for (Vec2 c : p.Corners()) {
                    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
                    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
                }
        };
        // The pose without any animation counts too, and is all there is to measure when the
        // animation is not found.
        add(Parts(resource, "", 0));
        if (anim)
            for (int k = 0; k <= 8; ++k) add(Parts(resource, animation, anim->duration * k / 8));
        // The floor of 0.01 keeps Draw from dividing by zero when the figure has no extent.
        engine::Rect r{minX, minY, std::max(maxX - minX, 0.01f), std::max(maxY - minY, 0.01f)};
        bounds_[key] = r;
        return r;
    }

    void Draw(engine::Renderer& renderer, const std::string& resource, const std::string& animation, float t, float x,
              float y, float side) {
        engine::Rect b = Bounds(resource, animation);
        // The longer side fills the square: bounds of 2 x 4 in 138 pixels give 34.5 pixels per
        // unit.
        float scale = side / std::max(b.w, b.h);
        // Skeleton space (y up) to page pixels (y down), the figure centred in the square.
        float cx = x + side / 2, cy = y + side / 2;
        // The centre of the bounds lands on (cx, cy), and the negative scale turns y over. With
        // bounds from y 0 to 4 at 34.5, y 0 lands 69 pixels below the centre, on the square's
        // bottom edge.
        engine::Affine2 toPage{scale, 0, 0, -scale, cx - (b.x + b.w / 2) * scale, cy + (b.y + b.h / 2) * scale};
        // The ground line through the figure's origin, where its feet should be.
        float groundY = toPage.Apply({0, 0}).y;
        // Drawn before the parts, so the figure covers the line.
        if (groundY >= y && groundY <= y + side) FillRect(renderer, x, groundY, side, 1, kGroundColor);
        for (const auto& part : Parts(resource, animation, t)) {
            // The identity transform leaves the item in skeleton space; toPage is applied once,
            // when the corners are worked out below.
            engine::DrawItem item = engine::SkeletonAnimation::ItemOf(part, engine::Affine2{});
            engine::ImageDraw d;
            d.image = (assetsDir_ / item.image.str()).string();
            d.color = item.tint;
            engine::ItemCorners(item, toPage, d.corners);
            renderer.DrawImage(d);
        }
    }

  private:
    fs::path assetsDir_;
    engine::SkeletonLibrary library_;
    // Kept for the life of the drawer, which is one Write, and keyed by resource path and
    // animation name.
    std::map<std::pair<std::string, std::string>, engine::Rect> bounds_;
};

void DrawSprite(engine::Renderer& renderer, const std::string& file, float x, float y, float side) {
    Vec2 native = engine::ImageInfo::NativeSize(file);
    // A file without a usable size draws nothing; its cell still shows the background and label.
    if (native.x <= 0 || native.y <= 0) return;
    // Keeps the proportions and also enlarges small art: 100 x 50 in a square of 138 becomes 138 x
    // 69, with 34.5 pixels free above and below.
    float scale = side / std::max(native.x, native.y);
    float w = native.x * scale, h = native.y * scale;
    float left = x + (side - w) / 2, top = y + (side - h) / 2;
    engine::ImageDraw d;
    d.image = file;
    d.corners[0] = {left, top};
    d.corners[1] = {left + w, top};
    d.corners[2] = {left + w, top + h};
    d.corners[3] = {left, top + h};
    renderer.DrawImage(d);
}

class Labeller {
  public:
    // Text centred in a box, wrapped to its width.
    void Draw(engine::Renderer& renderer, const std::string& text, int pixels, float x, float y, float w,
              engine::TextAlign align) {
        engine::TextStyle style;
        style.pixelSize = pixels;
        style.color = kTextColor;
        style.align = align;
        stamp_.Draw(renderer, text, style, x, y, w);
    }

  private:
    // One stamp serves all labels of a Write, across its pages and their separate renderers.
    engine::TextStamp stamp_;
};

}  // namespace

std::vector<fs::path> ArtSheet::Write(const fs::path& png) {
    // Cleared before anything can throw, so after a failure cells_ holds only what this run drew,
    // not the previous run's cells.
    cells_.clear();
    std::vector<Row> rows = Layout();
    const int cellHeight = cellSize + kLabelHeight;
    // Used both to cut pages and to size them. The steps of y in the drawing loop must add up to
    // the same heights, or rows would run off the page.
    auto heightOf = [&](const Row& r) { return r.heading.empty() ? cellHeight + kGap : kHeadingHeight; };

    // Pages by rows; a heading never ends a page.
    std::vector<std::pair<size_t, size_t>> pages;
    size_t start = 0;
    int used = kMargin;
    for (size_t i = 0; i < rows.size(); ++i) {
        int need = heightOf(rows[i]);
        // A heading asks for room for the row after it as well: 46 + 190 = 236 by default.
        if (!rows[i].heading.empty() && i + 1 < rows.size()) need += heightOf(rows[i + 1]);
        // The test on start lets a page take its first row even when that row is too tall, so no
        // empty page is made.
        if (i > start && used + need + kMargin > maxPageHeight) {
            pages.emplace_back(start, i);
            start = i;
            used = kMargin;
        }
        // Adds the row's own height only; the look-ahead above was just for the test, and the next
        // row adds itself.
        used += heightOf(rows[i]);
    }
    // Closes the last page. With no rows at all this still gives one page, made of margins only.
    pages.emplace_back(start, rows.size());

    // Art drawn smaller or larger than it was rasterised is filtered, not picked by nearest pixel.
    engine::SmoothScaling smooth;

    // Made once for all pages, so skeletons and bounds are reused from page to page.
    PoseDrawer poses(assetsDir_);
    Labeller labels;
    std::vector<fs::path> files;
    for (size_t page = 0; page < pages.size(); ++page) {
        auto [first, last] = pages[page];
        // Each page is only as tall as its own rows, so the last one may be short.
        int height = 2 * kMargin;
        for (size_t i = first; i < last; ++i) height += heightOf(rows[i]);
        auto renderer = engine::OffscreenRenderer::Create(pageWidth, height);
        if (!renderer)
            throw std::runtime_error("art sheet: cannot make a page of " + std::to_string(pageWidth) + " x " +
                                     std::to_string(height) + " pixels");
        renderer->BeginFrame(kPageColor);
        float y = kMargin;
        for (size_t i = first; i < last; ++i) {
            const Row& row = rows[i];
            if (!row.heading.empty()) {
                labels.Draw(*renderer, row.heading, kHeadingPixels, kMargin, y + 10, pageWidth - 2 * kMargin,
                            engine::TextAlign::Left);
                FillRect(*renderer, kMargin, y + kHeadingHeight - 6, pageWidth - 2 * kMargin, 1, kRuleColor);
                y += kHeadingHeight;
                continue;
            }
            float x = kMargin;
            for (const Entry& e : row.entries) {
                // A failed skeleton shows only this colour and its label; no picture is drawn for
                // it.
                FillRect(*renderer, x, y, cellSize, cellHeight, e.failed ? kErrorColor : kCellColor);
                float side = cellSize - 2 * kPadding;
                float px = x + kPadding, py = y + kPadding;
                if (!e.image.empty())
                    DrawSprite(*renderer, e.image, px, py, side);
                else if (!e.failed)
                    poses.Draw(*renderer, e.skeleton, e.animation, e.time, px, py, side);
                labels.Draw(*renderer, e.label, kLabelPixels, x + 2, y + cellSize, cellSize - 4,
                            engine::TextAlign::Center);
                // Records the square the picture is fitted into, cut to whole pixels, not the
                // art's own outline. Pages count from 0 here.
                cells_.push_back({e.label, page, static_cast<int>(px), static_cast<int>(py), static_cast<int>(side),
                                  static_cast<int>(side)});
                x += cellSize + kGap;
            }
            y += cellHeight + kGap;
        }
        renderer->EndFrame();
        fs::path file = png;
        // The first page keeps the given name; page index 1 becomes "-2", so the suffix is one
        // more than the index stored in cells_.
        if (page > 0)
            file.replace_filename(png.stem().string() + "-" + std::to_string(page + 1) + png.extension().string());
        // Pages saved before a failure stay on disk, though the exception means their names are
        // not returned.
        if (!renderer->SavePng(file.string())) throw std::runtime_error("art sheet: cannot write " + file.string());
        files.push_back(file);
    }
    return files;
}

}  // namespace game
