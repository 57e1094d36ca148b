#pragma once
// The MDI area for the browse modes' tests: real documents over the fakes of
// a document harness, each in a window record that keeps where it was
// placed, in the order opened, with the active one and a log of what the
// browse modes asked of the windows.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/browser/DocumentWindows.h"
#include "core/shell/ApplicationState.h"
#include "fixtures/DocumentHarness.h"

namespace tarvo::testing {

struct FakeWindow {
  std::unique_ptr<CJwDoc> document;
  std::optional<int> cell;  // the grid cell it was created in
  bool maximised = false;
};

class FakeDocumentWindows : public DocumentWindows {
 public:
  FakeDocumentWindows(fixtures::DocumentHarness& harness, const ApplicationState& state)
      : harness_(harness), state_(state) {}

  std::vector<CJwDoc*> Documents() const override {
    std::vector<CJwDoc*> documents;
    for (const FakeWindow& window : windows) documents.push_back(window.document.get());
    return documents;
  }
  CJwDoc* NewBrowseDocument() override {
    FakeWindow& window = Add(true);
    if (state_.browseMode >= 1) window.cell = state_.browseWindowCounter;
    window.maximised = state_.browseMode == kSingleBrowseMode;
    return window.document.get();
  }
  CJwDoc* OpenOrdinaryDocument(const std::string& path) override {
    log.push_back("open " + path);
    for (FakeWindow& window : windows) {
      if (!window.document->Shell().IsBrowseDocument() && window.document->Shell().PathName() == path) {
        active = window.document.get();
        return active;
      }
    }
    FakeWindow& window = Add(false);
    if (window.document->OnOpenDocument(path)) return window.document.get();
    windows.pop_back();
    active = windows.empty() ? nullptr : windows.back().document.get();
    return nullptr;
  }
  void CloseDocument(CJwDoc& document) override {
    if (active == &document) active = nullptr;
    std::erase_if(windows, [&](const FakeWindow& w) { return w.document.get() == &document; });
  }
  CJwDoc* ActiveDocument() const override { return active; }
  void Activate(CJwDoc& document) override { active = &document; }
  void ActivateNextWindow() override {
    log.push_back("next window");
    if (windows.empty()) return;
    std::size_t at = IndexOf(active).value_or(windows.size() - 1);
    active = windows[(at + 1) % windows.size()].document.get();
  }
  void Maximise(CJwDoc& document) override { windows[*IndexOf(&document)].maximised = true; }
  void TileVertically() override { log.push_back("tile"); }
  void ReselectCurrentFolder() override {
    log.push_back("reselect");
    if (reselect) reselect();
  }

  FakeWindow& WindowOf(const CJwDoc* document) { return windows[IndexOf(document).value()]; }
  std::vector<CJwDoc*> BrowseDocuments() const {
    std::vector<CJwDoc*> documents = Documents();
    std::erase_if(documents, [](CJwDoc* d) { return !d->Shell().IsBrowseDocument(); });
    return documents;
  }

  std::vector<FakeWindow> windows;
  CJwDoc* active = nullptr;
  std::vector<std::string> log;
  std::function<void()> reselect;

 private:
  FakeWindow& Add(bool browse) {
    auto document =
        std::make_unique<CJwDoc>(fixtures::FakeEnvironment(harness_.frame, harness_.prompts, harness_.compoundFiles,
                                                           harness_.codec, harness_.fileAccess, harness_.extensions),
                                 browse, false);
    windows.push_back({std::move(document), std::nullopt, false});
    active = windows.back().document.get();
    return windows.back();
  }
  std::optional<std::size_t> IndexOf(const CJwDoc* document) const {
    for (std::size_t i = 0; i < windows.size(); ++i) {
      if (windows[i].document.get() == document) return i;
    }
    return std::nullopt;
  }

  fixtures::DocumentHarness& harness_;
  const ApplicationState& state_;
};

}  // namespace tarvo::testing
