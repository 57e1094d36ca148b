#pragma once
// A project header in angle brackets: refused.
#include <gui/widgets/OkCancelButtons.h>

#include <QDialog>
