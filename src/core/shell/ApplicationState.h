#pragma once
// The state the application object shares with the browser shell.

namespace tarvo {

inline constexpr int kEditModeBrowse = -1;
inline constexpr int kSingleBrowseMode = 0;

// Extension filter bits.
inline constexpr unsigned kFilterAll = 1, kFilterJwc = 2, kFilterJwk = 4, kFilterDxf = 8, kFilterBak = 16,
                          kFilterTvo = 32;

struct ApplicationState {
  int browseMode = kSingleBrowseMode;  // -1 edit mode, 0 single browse, 1-5 an N x N grid
  int browseWindowCounter = 0;
  bool creatingBrowseWindow = false;  // only while the application itself opens a document
  bool runEmbedded = false;
  bool runAutomated = false;
  unsigned extensionFilter = 0;  // read by the main frame when it is made
  bool firstRunAfterInstall = false;
};

}  // namespace tarvo
