#pragma once
// The document's embedded item: its size, its picture (the item drawing in
// metafile mode, made here as a PNG image and an SVG page) and the clipboard
// data of a copy, which adds the container bytes of the document.
#include <QByteArray>
#include <QImage>
#include <QMimeData>
#include <memory>

#include "core/views/EmbeddedItem.h"

namespace tarvo {

class CJwDoc;

// The clipboard format of the container bytes, the program's own.
inline constexpr char kContainerMimeType[] = "application/x-tarvo-container";
inline constexpr char kSvgMimeType[] = "image/svg+xml";

class CJwSrvrItem {
 public:
  // Pixels per inch of the pictures made from the item.
  static constexpr int kPictureResolution = 96;

  explicit CJwSrvrItem(CJwDoc& document) : document_(document) {}

  // The content size in 0.01 mm.
  ItemExtent Extent() const;
  // The picture on white, sized from the extent at kPictureResolution;
  // null when the document is not loaded.
  QImage DrawToImage() const;
  QByteArray DrawToSvg() const;
  // PNG, SVG and the container bytes.
  std::unique_ptr<QMimeData> ClipboardData() const;

 private:
  QSize PictureSize() const;

  CJwDoc& document_;
};

}  // namespace tarvo
