#include "core/views/EmbeddedItem.h"

#include <algorithm>

#include "core/document/CJwDoc.h"
#include "core/render/LogicalUnits.h"
#include "core/render/RenderPass.h"

namespace tarvo {

ItemExtent ContentExtent(const DrawingWindow& view, double tenthMmPerUnit, double outZoom) {
  const double k = tenthMmPerUnit * outZoom * 10;
  return {ToLogical(k * (view.xmax - view.xmin)), ToLogical(k * (view.ymax - view.ymin))};
}

std::optional<ItemMapping> ComputeItemMapping(const DrawingWindow& view, ItemExtent extent) {
  const std::int32_t a = extent.cx / 10;
  const std::int32_t b = extent.cy / 10;
  const double width = view.xmax - view.xmin;
  const double height = view.ymax - view.ymin;
  if (a <= 0 || b <= 0 || !(width > 0) || !(height > 0)) return std::nullopt;
  ItemMapping m;
  m.scale = std::min(a / width, b / height);
  m.surface.mode = Mapping::Mode::Anisotropic;
  m.surface.windowOrgX = ToLogical(view.xmin * m.scale);
  m.surface.windowOrgY = Saturate(std::int64_t{ToLogical(view.ymin * m.scale)} + b);
  m.surface.windowExtX = a;
  m.surface.windowExtY = -b;
  return m;
}

ItemExtent DrawEmbeddedItem(CJwDoc& document, Surface& surface) {
  if (!document.IsLoaded()) return {};
  const DrawingWindow& view = document.ViewWindows().ViewWindow();
  const ItemExtent extent = ContentExtent(view, document.Drawing().TenthMmPerUnit(), document.Display().OutZoom);
  const std::optional<ItemMapping> mapping = ComputeItemMapping(view, extent);
  if (!mapping) return extent;

  Mapping onSurface = mapping->surface;
  const Mapping device = surface.GetMapping();
  onSurface.viewportOrgX = device.viewportOrgX;
  onSurface.viewportOrgY = device.viewportOrgY;
  onSurface.viewportExtX = device.viewportExtX;
  onSurface.viewportExtY = device.viewportExtY;
  surface.SetMapping(onSurface);

  // The item is clipped as the last screen pass was; a document never shown
  // has no such clip and is clipped to its view window instead of to nothing.
  DrawingWindow clip = document.ViewWindows().LastScreenClip();
  if (!(clip.xmax > clip.xmin) || !(clip.ymax > clip.ymin)) clip = view;
  Render(MakeRenderRequest(document.SnapshotForPass(), RenderMode::Metafile, mapping->scale, clip), surface, nullptr,
         nullptr);
  return extent;
}

}  // namespace tarvo
