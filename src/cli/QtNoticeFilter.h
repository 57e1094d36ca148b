#pragma once
// Keeps Qt's own notices out of the tool's output where they say nothing to
// its user: a batch run under cron or in a container has no XDG_RUNTIME_DIR,
// and Qt announces on every run that it picked a folder of its own instead.

namespace tarvo::cli {

// Installs a message handler that drops those notices and passes every other
// message on to the handler that was in place.
void InstallQtNoticeFilter();

}  // namespace tarvo::cli
