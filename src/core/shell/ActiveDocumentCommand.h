#pragma once
// The commands of the active drawing document that the main frame carries
// out itself, by what they act on: the view (copy, printing, zoom) or the
// document's pens (the draw property dialog, a property set).

namespace tarvo {

enum class ActiveDocumentCommand { None, Copy, ViewPrint, Zoom, DrawProperties, PropertySet };

ActiveDocumentCommand ActiveDocumentCommandOf(int id);

}  // namespace tarvo
