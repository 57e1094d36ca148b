#pragma once
// Where a writer of a large file puts its bytes as it makes them: the file
// itself (through the safe write), or memory.
#include <QByteArray>
#include <QIODevice>
#include <cstdint>
#include <span>

namespace tarvo {

class OutputSink {
 public:
  virtual ~OutputSink() = default;
  // False when the bytes could not be taken; the writer then stops.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  bool Write(const char* data, std::size_t size) {
    return Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data), size));
  }
};

// Keeps the bytes in memory.
class MemorySink final : public OutputSink {
 public:
  bool Write(std::span<const std::uint8_t> bytes) override {
    bytes_.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return true;
  }
  using OutputSink::Write;
  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

// Hands the bytes to a Qt device (a buffer, a file already open for writing).
class DeviceSink final : public OutputSink {
 public:
  explicit DeviceSink(QIODevice& device) : device_(device) {}
  bool Write(std::span<const std::uint8_t> bytes) override {
    const auto length = static_cast<qint64>(bytes.size());
    return device_.write(reinterpret_cast<const char*>(bytes.data()), length) == length;
  }
  using OutputSink::Write;

 private:
  QIODevice& device_;
};

}  // namespace tarvo
