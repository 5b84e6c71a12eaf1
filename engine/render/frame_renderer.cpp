/*
 * Builds the frame's draw list and decides when the one at hand can be kept. Render either marks
 * the list stale for lastFrame or runs UpdateFrame and calls the presenter. UpdateFrame compares
 * the cameras' views and masks, the screen size and the picture revision with those of the last
 * build, and calls BuildFrame if something differs. BuildFrame must fill in the views before
 * AddWorldItems, which projects and measures depth through them, and runs the overlay passes last
 * so that their items follow the world's.
 */
#include "engine/render/frame_renderer.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/core/picture_revision.h"
#include "engine/core/world.h"
#include "engine/render/draw_view.h"
#include "engine/render/renderer.h"
#include "engine/render/renderer_host.h"
#include "engine/render/sorting_layers.h"

namespace pawpair::engine {
namespace {

Vector3 MeanOf(const auto& points) {
    Vector3 sum;
    for (const Vector3& point : points) {
        sum += point;
    }
    // A line may have no points; the sum is then returned as it is, avoiding a division by zero.
    return points.empty() ? sum : sum * (1.0f / static_cast<float>(points.size()));
}

// The renderers of the cameras' pass below `object`, in scene order: a tree with a RendererHost is
// left whole to the host. Only components that are not renderers are asked whether they are hosts,
// which spares most of them that cross-cast, the dearer kind.
void CollectWorldRenderers(const GameObject& object, std::vector<const Renderer*>& found) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const size_t before = found.size();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        const Component& component = object.GetComponentAt(i);
        if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
            found.push_back(renderer);
        } else if (dynamic_cast<const RendererHost*>(&component) != nullptr) {
            // Renderers that precede the host on this same object are already in the list; cutting
            // back to the size at entry drops them, and returning here skips the children. What
            // other objects added stays.
            found.resize(before);
            return;
        }
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        CollectWorldRenderers(object.GetChild(i), found);
    }
}

}  // namespace

// The visitor needs an overload for each alternative of the shape variant; a new shape without one
// does not compile.
Vector3 CentreOf(const DrawItem& item) {
    struct Centre {
        Vector3 operator()(const QuadDraw& quad) const { return MeanOf(quad.corners); }
        Vector3 operator()(const LineDraw& line) const { return MeanOf(line.points); }
        Vector3 operator()(const TextDraw& text) const { return MeanOf(text.box); }
    };
    return std::visit(Centre{}, item.shape);
}

FrameRenderer::FrameRenderer(World& world) : world_{world} {
    // The system captures `this`, so the renderer must stay at its address for as long as the
    // world runs the phase.
    world.AddSystem(FramePhase::Render, [this] { Render(); });
}

const DrawList& FrameRenderer::lastFrame() {
    // The reference returned is to the renderer's own list, whose contents change with a later
    // update; keep a copy to compare frames.
    if (stale_) {
        UpdateFrame();
    }
    return frame_;
}

void FrameRenderer::Render() {
    if (onDemand_) {
        // Several frames without an ask cost a single update, made from the world as it stands
        // when lastFrame is called.
        stale_ = true;
        return;
    }
    UpdateFrame();
    if (presenter_) {
        presenter_(frame_);
    }
}

std::vector<FrameRenderer::CameraView> FrameRenderer::LiveViews() const {
    const Screen& screen = world_.Service<Screen>();
    std::vector<CameraView> views;
    for (Camera* camera : world_.Service<Cameras>().Live()) {
        views.push_back({camera, MakeDrawView(*camera, screen.width(), screen.height()),
                         camera->cullingMask.bits});
    }
    return views;
}

void FrameRenderer::UpdateFrame() {
    stale_ = false;
    const std::vector<CameraView> cameras = LiveViews();
    const Screen& screen = world_.Service<Screen>();
    // Views and masks are compared by value, so a moved camera forces a build even if no revision
    // was counted. Differing lengths compare unequal, which covers cameras added or removed.
    const bool sameViews = std::ranges::equal(
        cameras, frame_.views, [](const CameraView& c, const DrawView& v) { return c.view == v; });
    const bool sameMasks = std::ranges::equal(cameras, cullingMasks_, {}, &CameraView::cullingMask);
    // Before the first build there is no list to keep, whatever the other values happen to match.
    const bool unchanged = builds_ > 0 && builtAt_ == PictureRevision::Current() && sameViews &&
                           sameMasks && frame_.screenWidth == screen.width() &&
                           frame_.screenHeight == screen.height();
    if (!unchanged) {
        BuildFrame(cameras);
        // Set after BuildFrame, which replaces the whole list and so resets its revision to zero.
        // Counting up first gives the first build 1.
        frame_.revision = ++builds_;
        return;
    }
    frame_.frame = world_.clock().frameCount;
#ifndef NDEBUG
    // Whatever a frame's picture is made from counts its changes; a change not counted would leave
    // the window showing a picture gone by.
    DrawList kept = std::move(frame_);
    {
        const PictureRevision::Rehearsal rehearsal;
        BuildFrame(cameras);
    }
    // The trial list has revision zero, which SamePicture ignores; the kept list then goes back
    // with its own revision.
    if (!SamePicture(frame_, kept)) {
        Log::Error("FrameRenderer : frame " + std::to_string(frame_.frame) +
                   " draws another picture than the list kept, though no change was counted");
        assert(false && "a change to what a frame draws was not counted by PictureRevision");
    }
    frame_ = std::move(kept);
#endif
}

void FrameRenderer::BuildFrame(const std::vector<CameraView>& cameras) {
    // Taken before drawing: a renderer whose picture moves with time alone counts a change as it
    // draws, so that the next frame builds again.
    builtAt_ = PictureRevision::Current();
    const Screen& screen = world_.Service<Screen>();
    frame_ = DrawList{};
    frame_.frame = world_.clock().frameCount;
    frame_.screenWidth = screen.width();
    frame_.screenHeight = screen.height();
    cullingMasks_.clear();
    for (const CameraView& camera : cameras) {
        frame_.views.push_back(camera.view);
        cullingMasks_.push_back(camera.cullingMask);
    }
    AddWorldItems(cameras);
    for (const OverlayPass& overlay : overlays_) {
        overlay(frame_);
    }
}

void FrameRenderer::AddWorldItems(const std::vector<CameraView>& cameras) {
    std::vector<DrawViewpoint> viewpoints;
    for (size_t i = 0; i < cameras.size(); ++i) {
        // Each projection holds a reference into frame_.views, so that vector must not grow while
        // the viewpoints are in use.
        viewpoints.push_back(
            {cameras[i].camera->transform().rotation(), [&view = frame_.views[i]](Vector3 world) {
                 const Vector3 screen = ProjectToScreen(view, world);
                 return Vector2{screen.x, screen.y};
             }});
    }
    // What faces a camera turns to the first one that draws its layer.
    auto viewpointFor = [&](int layer) -> const DrawViewpoint* {
        for (size_t i = 0; i < cameras.size(); ++i) {
            if (cameras[i].camera->cullingMask.Contains(layer)) {
                return &viewpoints[i];
            }
        }
        // With no camera drawing the layer the viewpoint is null, yet the renderer's Draw is still
        // called.
        return nullptr;
    };

    std::vector<DrawItem> drawn;
    std::vector<int> objectLayers;  // of each drawn item's object, for the cameras' masks
    DrawContext context{world_.Service<TextureRegistry>(), world_.Service<Fonts>(), drawn, nullptr};
    std::vector<const Renderer*> renderers;
    for (const Scene* scene : {&world_.activeScene(), &world_.persistentScene()}) {
        for (size_t i = 0; i < scene->rootCount(); ++i) {
            CollectWorldRenderers(scene->GetRoot(i), renderers);
        }
    }
    for (const Renderer* renderer : renderers) {
        if (renderer->isActiveAndEnabled()) {
            const int layer = renderer->gameObject().layer();
            context.viewpoint = viewpointFor(layer);
            renderer->Draw(context);
            // A renderer may add no item, one or several. Padding to the new size keeps
            // objectLayers[i] matched to drawn[i]: if there were 3 items and Draw adds 2, entries
            // 3 and 4 get this layer.
            objectLayers.resize(drawn.size(), layer);
        }
    }
    const SortingLayers& layers = world_.Service<SortingLayers>();
    for (DrawItem& item : drawn) {
        item.layerRank = layers.RankOf(item.sortingLayer);
    }

    // Keys are sorted rather than the items, which are large; the last view takes the items.
    struct SortKey {
        int layerRank;
        int orderInLayer;
        float depth;
        size_t index;
    };
    std::vector<SortKey> keys;
    for (size_t c = 0; c < cameras.size(); ++c) {
        const Camera* camera = cameras[c].camera;
        const auto viewIndex = static_cast<uint32_t>(c);
        const DrawView& view = frame_.views[c];
        keys.clear();
        for (size_t i = 0; i < drawn.size(); ++i) {
            if (!camera->cullingMask.Contains(objectLayers[i])) {
                continue;
            }
            // Signed distance along the view axis: with the camera at z = -10 looking along +z, a
            // centre at z = 5 has depth 15. Behind the camera it is negative.
            const float depth = Dot(CentreOf(drawn[i]) - view.position, view.forward);
            keys.push_back({drawn[i].layerRank, drawn[i].orderInLayer, depth, i});
        }
        // The sort must be stable: items with equal keys keep the order they were drawn in, the
        // active scene's before the persistent scene's.
        std::stable_sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
            if (a.layerRank != b.layerRank) {
                return a.layerRank < b.layerRank;
            }
            if (a.orderInLayer != b.orderInLayer) {
                return a.orderInLayer < b.orderInLayer;
            }
            return a.depth > b.depth;
        });
        // Earlier views copy, because later ones still read the items. The last may move them,
        // since its depths are already computed and each index occurs at most once in its keys.
        const bool lastView = c + 1 == cameras.size();
        for (const SortKey& key : keys) {
            DrawItem& seen = lastView ? frame_.items.emplace_back(std::move(drawn[key.index]))
                                      : frame_.items.emplace_back(drawn[key.index]);
            seen.view = viewIndex;
            seen.depth = key.depth;
        }
    }
}

}  // namespace pawpair::engine
