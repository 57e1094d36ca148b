#pragma once
// The decisions of a drawing window's print command bar: it edits the print
// settings of its document, keeps the print window outlined on the view with
// the sheet divisions, lets the user place the print window with the mouse,
// and starts the print steps (printer setup, preview, print, continuous
// printing) from its buttons and the number keys 1, 3, 4 and 5. The widgets
// and the view reach it through these handlers and it reaches them through
// PrintBarHost.
#include <optional>
#include <string>

#include "core/document/CJwDoc.h"
#include "core/printing/AnchorPicker.h"
#include "core/printing/PrintOutline.h"
#include "core/printing/PrintableSizeCache.h"
#include "core/render/ScreenMapping.h"
#include "core/views/DevicePoints.h"

namespace tarvo {

// What the bar's fields show: the three edits as text, the two lists by index.
struct PrintBarFields {
  std::string percent, across, down;
  int rangeMode = 0, precision = 0;
  friend bool operator==(const PrintBarFields&, const PrintBarFields&) = default;
};

class PrintBarHost {
 public:
  virtual ~PrintBarHost() = default;
  virtual void ShowFields(const PrintBarFields& fields) = 0;
  virtual PrintBarFields ReadFields() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void RepaintAnchorPicker() = 0;
  // The outline on the view: one to show, or nothing to take it away.
  virtual void SetOutline(const std::optional<OutlineWindow>& outline) = 0;
  // The view's last screen mapping; nothing before its first paint.
  virtual std::optional<ScreenMapping> ViewMapping() = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  // A command carried out before the call returns, or later, by the frame the
  // bar belongs to; and one for the main window, later.
  virtual void SendToOwner(int commandId) = 0;
  virtual void PostToOwner(int commandId) = 0;
  virtual void PostToMainWindow(int commandId) = 0;
};

class PrintCommandBar {
 public:
  // doc, printable and host must outlive the bar.
  PrintCommandBar(CJwDoc& doc, PrintableSizeCache& printable, PrintBarHost& host);

  // "印刷", or "印刷 → " and the status.
  std::string Caption() const;
  const std::string& Status() const { return status_; }
  bool Picking() const { return picking_; }
  Anchor ChosenAnchor() const { return anchor_; }
  const DrawingWindow& Candidate() const { return candidate_; }
  const std::optional<OutlineWindow>& Outline() const { return outline_; }

  // The view created the bar: from now on edits take effect.
  void SetInitialised() { initialised_ = true; }
  // Command kPrintBarInitialise: the fields from the document, the print window computed
  // and outlined, the document's views and embedded copies redrawn.
  void Initialise();

  // The fields into the document; false, with the field's message and the
  // document unchanged, when a field does not pass.
  bool TakeOver();
  void TakeOverAndRedraw();

  // Buttons and keys.
  void OnPrinterSetup();
  void OnPreview();
  void OnPrint();
  void OnContinuousPrinting();
  // A key pressed in the bar or forwarded by the view; true when it acted
  // (the digits 1, 3, 4 and 5 of the main keyboard).
  bool OnKey(char key);
  // An edit (percent, across, down) or the range list changed.
  void OnFieldEdited();
  void OnPrecisionChanged();
  // A click on the anchor picker at (px, py) of its client area.
  void OnAnchorClick(int px, int py, int clientWidth, int clientHeight);

  // Forwarded by the view: the mouse moved (client pixels), the left button
  // went up, the view stopped its drawing (kPrintBarStopDrawing), its timer ticked.
  void OnViewMouseMove(DevicePoint point);
  void OnViewLeftButtonUp();
  void OnStopDrawing();
  void OnViewTimer();
  // The bar is cancelled (Esc): the outline goes and the view closes the bar.
  void OnCancelMode();

 private:
  PrintBarFields FieldsOfCopies() const;
  void CopyFromDocument();
  void RecomputeAndOutline();
  // Takes away the outline shown, then shows it (at the mouse while picking).
  void ShowOutline(bool show, std::optional<DevicePoint> mouse);
  void SetStatus(const char* status);

  CJwDoc& doc_;
  PrintableSizeCache& printable_;
  PrintBarHost& host_;
  std::string status_;
  bool initialised_ = false;
  double percent_ = 100;
  int rangeMode_ = 0, precision_ = 0, across_ = 1, down_ = 1;
  DrawingWindow candidate_;
  bool picking_ = false;
  Anchor anchor_;
  std::optional<OutlineWindow> outline_;
};

}  // namespace tarvo
