#pragma once
// The input that arrived while a screen pass draws, as the render pass asks
// about it, and whether the pass is still wanted. The desktop notes a press or
// key event here when it arrives (and then delivers it as usual), and abandons
// the pass when a newer one replaces it or its view closes; the pass runs on
// another thread, so every member is safe to call from two threads at once.
#include <atomic>
#include <cstdint>

#include "core/render/InterruptTest.h"

namespace tarvo {

class InputRecord final : public InterruptTest {
 public:
  void Note(PendingInput input);
  // Nothing waits any more: the events held back are being delivered.
  void Clear();

  bool IsPending(PendingInput input) override;
  void DiscardButtonMessages() override;
  void Abandon() { abandoned_.store(true); }
  bool IsAbandoned() override { return abandoned_.load(); }

  // How often the pass has asked since the record was made.
  std::int64_t Questions() const { return questions_.load(); }
  // Whether any input is noted.
  bool AnyPending() const { return bits_.load() != 0; }

 private:
  static constexpr std::uint32_t Bit(PendingInput input) { return 1u << static_cast<int>(input); }

  std::atomic<std::uint32_t> bits_{0};
  std::atomic<std::int64_t> questions_{0};
  std::atomic<bool> abandoned_{false};
};

}  // namespace tarvo
