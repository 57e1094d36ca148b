#pragma once
// Command kDrawProperties on a drawing document: the draw property dialog over the
// document's values; OK applies the edited set and redraws, Cancel applies
// nothing (set actions taken in the dialog stay in the settings).
#include "core/document/CJwDoc.h"
#include "core/platform/Prompts.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/TextCodec.h"
#include "gui/drawprops/DrawPropertyChoosers.h"

class QWidget;

namespace tarvo {

class DrawPropertyDialog;

// Returns true when the dialog was closed with OK.
bool EditDrawProperties(CJwDoc& doc, SettingsStore& settings, const TextCodec& codec, Prompts& prompts, QWidget* parent,
                        DrawPropertyChoosers* choosers = nullptr);

// The dialog's result taken into the document: applied and redrawn after OK.
void FinishDrawPropertyDialog(CJwDoc& doc, const DrawPropertyDialog& dialog, bool accepted);

}  // namespace tarvo
