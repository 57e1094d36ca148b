#pragma once
// The papers of a print queue as the application offers them, read from what
// the queue lists: each paper once (the print system lists a borderless form
// beside the ordinary one), the papers the application knows by name first,
// and the paper a job gets when nothing else is chosen.
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/PrintQueues.h"
#include "core/printing/PrinterPapers.h"

namespace tarvo {

// A media name without the "_borderless" the print system adds to a form
// without margins.
std::string_view BaseMediaName(std::string_view mediaName);

// What people call a paper: the list's name of its size ("A3"), or the media
// name when the list has none of that size.
std::string PaperLabel(const QueueMedia& paper);

// A paper of the list as a printer without margins takes it (the PDF printer).
QueueMedia MarginlessMedia(const PrinterPaper& paper);

// Each listed paper once under its base name, with the margins of its
// ordinary form; the papers of the list first, in its order, then the others
// in the queue's order. A queue that lists none (it has no driver
// description) takes every paper of the list, with its default's margins.
std::vector<QueueMedia> PapersOfQueue(const QueueDetails& details);

// The queue's entry for a paper of this size, or the size with the margins of
// the queue's default paper when the queue lists none (or lists no papers).
QueueMedia QueuePaperOfSize(const QueueDetails& details, const PrinterPaper& paper);

// The queue's default paper with its margins; a default the queue does not
// list gets the size its name states, and a queue that names no usable
// default prints on A4.
QueueMedia DefaultPaperOfQueue(const QueueDetails& details);

}  // namespace tarvo
