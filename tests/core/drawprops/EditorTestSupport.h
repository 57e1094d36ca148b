#pragma once
// A draw property editor over an in-memory store with scripted answers.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "core/drawprops/DrawPropertyEditor.h"
#include "core/drawprops/DrawPropsTestSupport.h"
#include "fixtures/AsciiCodec.h"
#include "fixtures/ScriptedPrompts.h"

namespace tarvo::drawprops_testing {

struct EditorTest : ::testing::Test {
  DrawPropertyEditor Open(DrawPropertySet set = SampleSet()) {
    return DrawPropertyEditor(store, prompts, std::move(set));
  }
  std::string Value(int slot, const std::string& name) {
    return settings.sections[PropertySetStore::SectionOf(slot)][name];
  }

  fixtures::MemorySettingsStore settings;
  fixtures::AsciiCodec codec;
  PropertySetStore store{settings, codec};
  fixtures::ScriptedPrompts prompts;
};

// The registration dialog as a script: the titles it answers with (nothing
// for Cancel) and the titles it was opened with.
struct ScriptedTitles {
  std::optional<std::string> operator()(const std::string& title) {
    openedWith.push_back(title);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> openedWith;
};

}  // namespace tarvo::drawprops_testing
