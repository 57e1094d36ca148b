#pragma once
// What `tarvo-cli info` tells of one opened drawing, with names and texts
// already turned into UTF-8.
#include <string>
#include <vector>

#include "core/document/CJwDoc.h"

namespace tarvo::cli {

struct DocumentReport {
  std::string path;
  int fileKind = 0;
  bool isContainer = false;
  long long headerLength = 0;
  long long lineCount = 0, arcCount = 0, textCount = 0, pointCount = 0;
  int paperCode = 0;
  std::string paperName;
  int paperUnitsLong = 0, paperUnitsShort = 0;
  double unitsPerMm = 0, tenthMmPerUnit = 0;
  std::string title;
  int writeGroup = 0;
  std::vector<double> groupScale;
  std::vector<std::string> groupNames, layerNames;
  std::vector<bool> groupVisible, groupEditable, layerVisible, layerEditable;
  std::vector<long long> groupWriteLayer;
  std::vector<std::string> strings;
};

DocumentReport ReportOf(const std::string& path, const CJwDoc& doc, const TextCodec& codec);
void WriteJson(const DocumentReport& report, std::ostream& out);
void WriteText(const DocumentReport& report, std::ostream& out);

}  // namespace tarvo::cli
