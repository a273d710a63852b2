/*
 * Reduces a snapshot to what shapes its picture, so that two frames can be compared, and also
 * packs tints and joins snapshots. visualIdentity() copies the relevant values and the equality
 * operators compare two such copies. A new layer property that alters the look has to enter both
 * the copy and the comparison, or a changed frame would compare equal.
 */
#include "objects/object_render_snapshot.h"

#include <variant>

namespace lumivane {
namespace {

// Qt's own comparisons of points, sizes and rectangles are fuzzy; identities compare exactly.
bool exactlyEqual(const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); }

bool exactlyEqual(const QSizeF& a, const QSizeF& b) { return a.width() == b.width() && a.height() == b.height(); }

// Two absent rectangles are equal, but an absent one differs from any present one, even an empty
// one, since absent means unclipped.
bool exactlyEqual(const std::optional<QRectF>& a, const std::optional<QRectF>& b) {
  if (!a || !b) return !a && !b;
  return a->x() == b->x() && a->y() == b->y() && a->width() == b->width() && a->height() == b->height();
}

}  // namespace

bool operator==(const ObjectRenderSnapshot::VisualIdentity::Layer& a,
                const ObjectRenderSnapshot::VisualIdentity::Layer& b) {
  return a.sourceID == b.sourceID && exactlyEqual(a.center, b.center) && a.scale == b.scale &&
         a.rotation == b.rotation && a.visible == b.visible && a.mirrored == b.mirrored && a.textPaint == b.textPaint &&
         a.paintTime == b.paintTime && a.tintPacking == b.tintPacking && exactlyEqual(a.clipRect, b.clipRect) &&
         a.symbolEffect == b.symbolEffect && a.opacity == b.opacity && a.sticker == b.sticker;
}

bool operator==(const ObjectRenderSnapshot::VisualIdentity& a, const ObjectRenderSnapshot::VisualIdentity& b) {
  return exactlyEqual(a.size, b.size) && a.layers == b.layers;
}

// The fourth lane alone tells black, (0, 0, 0, 1), from no tint, (0, 0, 0, 0).
Float4 ObjectRenderSnapshot::tintPacking(const std::optional<ColorMode>& color) {
  if (!color) return {0, 0, 0, 0};
  if (color->kind == ColorMode::Kind::rainbow) return {-1, -1, -1, 2};
  const Float3 rgb = color->rgb();
  return {rgb[0], rgb[1], rgb[2], 1};
}

ObjectRenderSnapshot ObjectRenderSnapshot::appendingLayers(const ObjectRenderSnapshot& leading,
                                                           const ObjectRenderSnapshot& following) {
  ObjectRenderSnapshot joined;
  // Poses are fractions and so follow this canvas, while clip rectangles are pixels and stay as
  // they were; the leading layers keep their look only when both canvases have the same size.
  joined.canvasSize = following.canvasSize;
  joined.layers.reserve(leading.layers.size() + following.layers.size());
  joined.layers.insert(joined.layers.end(), leading.layers.begin(), leading.layers.end());
  joined.layers.insert(joined.layers.end(), following.layers.begin(), following.layers.end());
  return joined;
}

ObjectRenderSnapshot::VisualIdentity ObjectRenderSnapshot::visualIdentity() const {
  VisualIdentity identity;
  identity.size = canvasSize;
  for (const Layer& layer : layers) {
    // A change to a hidden layer leaves the identity equal, and hiding or showing one changes the
    // number of entries.
    if (!layer.isVisible) continue;
    VisualIdentity::Layer entry;
    // The id stands for the mask, display size, grid and sampling too, none of which is compared;
    // altering one of them under the same id would go unnoticed.
    entry.sourceID = layer.source.id;
    entry.center = QPointF(layer.pose.centerX, layer.pose.centerY);
    entry.scale = layer.pose.scale;
    entry.rotation = layer.pose.rotation;
    entry.visible = layer.isVisible;
    entry.mirrored = layer.mirrored;
    entry.textPaint = layer.textPaint;
    entry.paintTime = layer.textPaint && layer.textPaint->animates() ? layer.paintTime : 0;
    entry.tintPacking = layer.tintPacking;
    entry.clipRect = layer.clipRect;
    entry.symbolEffect = layer.symbolEffect;
    entry.sticker = layer.sticker;
    entry.opacity = layer.opacity;
    identity.layers.push_back(std::move(entry));
  }
  return identity;
}

}  // namespace lumivane
