#include "platform/FontSubset.h"

#include <hb-subset.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tarvo {
namespace {

// The tables that draw TrueType glyphs: outlines and their metrics, the
// hinting programs the glyphs' instructions call, and a post table, which
// some renderers look for. A PDF's composite font needs no more.
constexpr std::array kGlyphTables{"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm", "prep", "post"};

template <auto Destroy>
struct Destroyer {
  template <class T>
  void operator()(T* object) const {
    Destroy(object);
  }
};
template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;
using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using Face = Owned<hb_face_t, hb_face_destroy>;

hb_tag_t TagOf(const char* tag) { return HB_TAG(tag[0], tag[1], tag[2], tag[3]); }

// A blob over the bytes of a table, which it keeps until HarfBuzz lets go.
Blob BlobOf(QByteArray bytes) {
  auto* held = new QByteArray(std::move(bytes));
  return Blob(hb_blob_create(held->constData(), static_cast<unsigned>(held->size()), HB_MEMORY_MODE_READONLY, held,
                             [](void* data) { delete static_cast<QByteArray*>(data); }));
}

// The font file of the glyph tables, as HarfBuzz reads a font (the subsetter
// goes through the tables its face lists, which only a face made from a
// whole file does); none without TrueType outlines.
Face GlyphFace(const std::function<QByteArray(const char* tag)>& table) {
  const Face builder(hb_face_builder_create());
  int outlineTables = 0;
  for (const char* tag : kGlyphTables) {
    QByteArray bytes = table(tag);
    if (bytes.isEmpty()) continue;
    outlineTables += TagOf(tag) == HB_TAG('g', 'l', 'y', 'f') || TagOf(tag) == HB_TAG('l', 'o', 'c', 'a');
    if (!hb_face_builder_add_table(builder.get(), TagOf(tag), BlobOf(std::move(bytes)).get())) return nullptr;
  }
  if (outlineTables != 2) return nullptr;
  const Blob file(hb_face_reference_blob(builder.get()));
  return Face(hb_face_create(file.get(), 0));
}

}  // namespace

std::optional<FontSubset> SubsetFont(const std::function<QByteArray(const char* tag)>& table,
                                     const std::vector<std::uint16_t>& glyphs) {
  const Face face = GlyphFace(table);
  if (!face || hb_face_get_glyph_count(face.get()) == 0) return std::nullopt;

  const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
  if (!input) return std::nullopt;
  hb_set_t* kept = hb_subset_input_glyph_set(input.get());
  for (const std::uint16_t g : glyphs) hb_set_add(kept, g);
  // The missing glyph is drawn where a text has a character the font lacks.
  hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
  const Owned<hb_subset_plan_t, hb_subset_plan_destroy> plan(hb_subset_plan_create_or_fail(face.get(), input.get()));
  if (!plan) return std::nullopt;
  const Face cut(hb_subset_plan_execute_or_fail(plan.get()));
  if (!cut) return std::nullopt;
  const Blob file(hb_face_reference_blob(cut.get()));
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(file.get(), &length);
  if (length == 0) return std::nullopt;

  FontSubset subset;
  subset.font = QByteArray(bytes, length);
  subset.unitsPerEm = static_cast<int>(hb_face_get_upem(face.get()));
  // A glyph number past the font's glyphs is kept as none: the missing glyph stands for it.
  const hb_map_t* newNumbers = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
  const Owned<hb_font_t, hb_font_destroy> font(hb_font_create(face.get()));  // scaled in font units
  for (const std::uint16_t g : glyphs) {
    const hb_codepoint_t number = hb_map_get(newNumbers, g);
    const bool kept = number != HB_MAP_VALUE_INVALID;
    subset.newGlyphs.push_back(kept ? static_cast<std::uint16_t>(number) : 0);
    const hb_position_t advance = hb_font_get_glyph_h_advance(font.get(), kept ? g : 0);
    subset.advances.push_back(static_cast<std::uint16_t>(std::clamp(advance, 0, 0xFFFF)));
  }
  return subset;
}

}  // namespace tarvo
