#pragma once
// The shell on top of the features and the shared pieces, with a generated
// root header: fine.
#include <QMainWindow>

#include "gui/TarvoManual.h"
#include "gui/browser/CWorkspaceBar.h"
#include "gui/views/CJwView.h"
#include "gui/widgets/CommandActions.h"
