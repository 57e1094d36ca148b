#include "platform/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <thread>
#include <vector>

#include "core/tasks/Shares.h"
#include "platform/ApplicationPool.h"

namespace tarvo {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr int kMostBands = 8;
constexpr int kFewestRowsPerBand = 64;
constexpr int kRowsPerPiece = 16;
constexpr std::size_t kOutputPiece = 1 << 16;
// The zlib stream's header: deflate with a 32 KiB window, no dictionary.
constexpr std::array<std::uint8_t, 2> kZlibHeader{0x78, 0x01};

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

bool WriteChunk(OutputSink& sink, const char (&type)[5], std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> head;
  PutBigEndian(head, static_cast<std::uint32_t>(data.size()));
  head.insert(head.end(), type, type + 4);
  uLong crc = crc32(0, head.data() + 4, 4);
  if (!data.empty()) crc = crc32_z(crc, data.data(), data.size());  // a null buffer would restart it
  std::vector<std::uint8_t> tail;
  PutBigEndian(tail, static_cast<std::uint32_t>(crc));
  return sink.Write(head) && sink.Write(data) && sink.Write(tail);
}

// One band of rows, filtered (filter type 0 before each row) and compressed
// as a piece of raw deflate data that the next band's piece continues: all
// but the last end on a byte boundary without closing the stream.
struct Band {
  int firstRow = 0, endRow = 0;
  std::vector<std::uint8_t> compressed;
  uLong adler = 1;
  std::size_t rawLength = 0;
  std::exception_ptr failure;
};

// The rows go through the compressor a few at a time, so that only the
// compressed bytes are held. The first band's piece leaves room in front for
// the stream's header.
void CompressBand(const QImage& image, bool alpha, int level, bool first, bool last, Band& band) {
  const int width = image.width();
  const int channels = alpha ? 4 : 3;
  const std::size_t rowLength = 1 + static_cast<std::size_t>(width) * channels;
  std::vector<std::uint8_t> rows(rowLength * kRowsPerPiece);
  std::vector<std::uint8_t> output(kOutputPiece);
  z_stream stream{};
  if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::bad_alloc();
  band.compressed.assign(first ? kZlibHeader.size() : 0, 0);
  int status = Z_OK;
  for (int y = band.firstRow; y < band.endRow;) {
    const int pieceEnd = std::min(band.endRow, y + kRowsPerPiece);
    std::uint8_t* p = rows.data();
    for (; y < pieceEnd; ++y) {
      *p++ = 0;
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        const QRgb c = row[x];
        *p++ = static_cast<std::uint8_t>(qRed(c));
        *p++ = static_cast<std::uint8_t>(qGreen(c));
        *p++ = static_cast<std::uint8_t>(qBlue(c));
        if (alpha) *p++ = static_cast<std::uint8_t>(qAlpha(c));
      }
    }
    const auto length = static_cast<std::size_t>(p - rows.data());
    band.adler = adler32_z(band.adler, rows.data(), length);
    band.rawLength += length;
    stream.next_in = rows.data();
    stream.avail_in = static_cast<uInt>(length);
    const int flush = y < band.endRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    do {
      stream.next_out = output.data();
      stream.avail_out = static_cast<uInt>(output.size());
      status = deflate(&stream, flush);
      band.compressed.insert(band.compressed.end(), output.data(), stream.next_out);
    } while (stream.avail_out == 0 && status == Z_OK);
  }
  deflateEnd(&stream);
  // With room for every byte, only a lack of memory stops the compressor.
  if (status != (last ? Z_STREAM_END : Z_OK)) throw std::bad_alloc();
}

}  // namespace

bool WritePng(const QImage& source, int level, OutputSink& sink) {
  if (source.isNull()) return false;
  const bool alpha = source.hasAlphaChannel();
  const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  const QImage image = source.format() == format ? source : source.convertToFormat(format);
  if (image.isNull()) throw std::bad_alloc();
  level = std::clamp(level, 0, 9);

  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.width()));
  PutBigEndian(header, static_cast<std::uint32_t>(image.height()));
  header.insert(header.end(), {8, static_cast<std::uint8_t>(alpha ? 6 : 2), 0, 0, 0});
  if (!sink.Write(kSignature) || !WriteChunk(sink, "IHDR", header)) return false;
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    std::vector<std::uint8_t> density;
    PutBigEndian(density, static_cast<std::uint32_t>(image.dotsPerMeterX()));
    PutBigEndian(density, static_cast<std::uint32_t>(image.dotsPerMeterY()));
    density.push_back(1);  // per metre
    if (!WriteChunk(sink, "pHYs", density)) return false;
  }

  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int bandCount = std::clamp(image.height() / kFewestRowsPerBand, 1, std::min(cores, kMostBands));
  std::vector<Band> bands(static_cast<std::size_t>(bandCount));
  for (int k = 0; k < bandCount; ++k) {
    bands[k].firstRow = static_cast<int>(static_cast<long long>(image.height()) * k / bandCount);
    bands[k].endRow = static_cast<int>(static_cast<long long>(image.height()) * (k + 1) / bandCount);
  }
  // The bands are compressed on the threads of the program's pool, the
  // calling thread taking its share.
  RunShares(ApplicationPool(), bandCount, [&](int k) {
    try {
      CompressBand(image, alpha, level, k == 0, k + 1 == bandCount, bands[k]);
    } catch (...) {
      bands[k].failure = std::current_exception();
    }
  });
  for (const Band& band : bands) {
    if (band.failure) std::rethrow_exception(band.failure);
  }

  // The zlib stream around the bands: its header, and the checksum of all rows.
  std::copy(kZlibHeader.begin(), kZlibHeader.end(), bands.front().compressed.begin());
  uLong adler = 1;
  for (const Band& band : bands) adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawLength));
  PutBigEndian(bands.back().compressed, static_cast<std::uint32_t>(adler));
  for (const Band& band : bands) {
    if (!WriteChunk(sink, "IDAT", band.compressed)) return false;
  }
  return WriteChunk(sink, "IEND", {});
}

}  // namespace tarvo
