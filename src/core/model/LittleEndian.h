#pragma once
// Little-endian loads and stores on unaligned byte buffers. Drawing files are
// little-endian with no padding, so every field access goes through these.
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tarvo {

template <typename T>
inline T LoadLE(const std::uint8_t* p) {
  static_assert(std::endian::native == std::endian::little, "little-endian host expected");
  T value;
  std::memcpy(&value, p, sizeof(T));
  return value;
}

template <typename T>
inline void StoreLE(std::uint8_t* p, T value) {
  static_assert(std::endian::native == std::endian::little, "little-endian host expected");
  std::memcpy(p, &value, sizeof(T));
}

// Appends value to out in little-endian order.
template <typename T>
inline void AppendLE(std::vector<std::uint8_t>& out, T value) {
  std::uint8_t bytes[sizeof(T)];
  StoreLE<T>(bytes, value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

}  // namespace tarvo
