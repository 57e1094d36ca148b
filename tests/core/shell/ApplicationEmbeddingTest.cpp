#include <gtest/gtest.h>

#include "core/shell/ApplicationEmbedding.h"

namespace tarvo {
namespace {

// Documents get the embedding before the start-up has read the command line:
// they must see what it decides afterwards.
TEST(ApplicationEmbeddingTest, FollowsTheStateSetAfterItWasMade) {
  ApplicationState state;
  const ApplicationEmbedding embedding(state);
  EXPECT_FALSE(embedding.IsRunningEmbedded());
  state.runEmbedded = true;
  EXPECT_TRUE(embedding.IsRunningEmbedded());
}

}  // namespace
}  // namespace tarvo
