#include "gui/printing/PrintingHost.h"

namespace tarvo {
namespace {

PrintingHost* host = nullptr;

}  // namespace

PrintingHost* ApplicationPrintingHost() { return host; }

void SetApplicationPrintingHost(PrintingHost* h) { host = h; }

}  // namespace tarvo
