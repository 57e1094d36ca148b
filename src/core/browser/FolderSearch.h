#pragma once
// Finding drawings by their text in a folder and, when asked, its
// sub-folders: the files the extension filter lets through are read by the
// fast text reader on the pool's threads and matched against the query; each
// drawing that holds every word is handed on as soon as it is found. One
// search serves the desktop's search field and the command-line tool.
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/browser/SearchQuery.h"
#include "core/document/DrawingTextReader.h"
#include "core/platform/CompoundFile.h"
#include "core/platform/FileAccess.h"
#include "core/platform/FolderNamespace.h"
#include "core/platform/WorkPool.h"

namespace tarvo {

struct SearchRequest {
  std::string folder;  // path bytes
  bool recursive = false;
  unsigned extensionFilter = 1;  // the file list's filter; 1 lets every file through
  SearchQuery query;
};

// A text that holds a word, with where it stands.
struct FoundText {
  int index = 0;  // the text record's place in the drawing
  DrawingText text;
};

struct SearchHit {
  std::string path;       // path bytes
  std::string subFolder;  // the folder below the searched one, "" for itself, "a/b" further down
  std::string name;       // the file's name bytes
  std::string title;      // the drawing's title when it holds a word, else empty
  std::vector<std::pair<int, std::string>> groupNames;  // group number and name, for names that hold a word
  std::vector<std::pair<int, std::string>> layerNames;  // LayerAddress and name
  std::vector<FoundText> texts;                         // in the drawing's order
};

// How the search reaches files; each is called from several threads at once.
struct SearchFiles {
  const FolderNamespace& folders;
  FileAccess& files;
  CompoundFile& compoundFiles;
};

// Searches until every file was read or stop is requested, reading on the
// calling thread and on the pool's; found is called from those threads, one
// call at a time, in no particular order.
void SearchFolder(const SearchRequest& request, SearchFiles files, WorkPool& pool, std::stop_token stop,
                  const std::function<void(SearchHit&&)>& found);

}  // namespace tarvo
