// A source that includes its own moc file: fine.
#include "gui/browser/FileList.h"

#include "FileList.moc"
