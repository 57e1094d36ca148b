// Writes the sample drawings into a folder: tarvo-make-samples DIR; or the
// print tests' drawing of lines at known places:
// tarvo-make-samples --print-target FILE
#include <filesystem>
#include <iostream>
#include <string>

#include "SampleDrawings.h"
#include "core/document/DisplayStateBytes.h"
#include "core/document/DocumentServerClassId.h"
#include "fixtures/DrawingBuilder.h"
#include "platform/GsfCompoundFile.h"
#include "platform/IconvTextCodec.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--print-target") {
    tarvo::fixtures::WriteBytes(argv[2], tarvo::samples::PrintTargetDrawing(tarvo::IconvTextCodec()));
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: tarvo-make-samples DIR | --print-target FILE\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  tarvo::IconvTextCodec codec;
  tarvo::GsfCompoundFile compound;
  for (const auto& sample : tarvo::samples::SampleFiles(codec)) {
    const std::string path = (dir / sample.name).string();
    if (sample.container) {
      // The container reopens on the left half of the plan, as it was saved.
      tarvo::DisplayState state;
      state.viewWindow = {60, 340, 270, 40};
      const auto block = tarvo::EncodeDisplayState(state);
      tarvo::fixtures::ContainerFields described;
      described.path = "C:\\TARVO\\samples\\plan-a3.jwc";
      described.displayState = std::vector<std::uint8_t>(block.begin(), block.end());
      const auto stream = tarvo::fixtures::BuildContainerStream(sample.jwc, described);
      if (!compound.WriteSingleStream(path, "Contents", stream, tarvo::kDocumentServerClassId).Written()) {
        std::cerr << path << ": cannot write\n";
        return 1;
      }
    } else {
      tarvo::fixtures::WriteBytes(path, sample.jwc);
    }
    std::cout << path << '\n';
  }
  return 0;
}
