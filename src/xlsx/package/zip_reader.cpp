/*
 * Opens a ZIP archive from a file or from memory, loads its directory and streams single entries
 * through a decoder picked by compression method. ZipReader::read builds an EntrySource for the
 * call and hands it to the consumer. A read of that source pulls compressed bytes through a 32 KiB
 * buffer, decodes until at least one byte comes out and updates a running checksum. Decoders only
 * report damage or an end; EntrySource turns that into an exception on the next request. At the
 * end verify drains the rest and compares checksums.
 */
#include "xlsx/package/zip_reader.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>
#include <span>

#include "common/error.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {
namespace {

enum Method : uint16_t { stored = 0, deflated = 8, bzip2 = 12 };

constexpr size_t bufferSize = 32 * 1024;
// The streams count bytes in `unsigned`, so a larger request must be capped before run narrows its
// size.
constexpr size_t maxChunk = size_t{1} << 30;

using Bytes = std::span<char>;

/// One method of compression. This class itself is that of stored entries.
class Decoder {
 public:
  Decoder() = default;
  // A copy would share the library's internal state, and both destructors would release it.
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  virtual ~Decoder() = default;

  enum class Result { going, ended, damaged };

  /// Decodes as much as it can, and drops what it has used from the front of both spans.
  virtual Result decode(Bytes& input, Bytes& output) {
    // Stored data has no end mark, so this never returns `ended`. Once the input runs dry it moves
    // nothing, and decodeInto takes that for the end.
    const size_t count = std::min(input.size(), output.size());
    std::copy_n(input.data(), count, output.data());
    input = input.subspan(count);
    output = output.subspan(count);
    return Result::going;
  }

 protected:
  /// Runs `step` on a stream of zlib or libbz2, whose fields have the same names.
  template <class Stream, class Step>
  static int run(Stream& stream, Bytes& input, Bytes& output, Step step) {
    stream.next_in = reinterpret_cast<decltype(stream.next_in)>(input.data());
    stream.avail_in = static_cast<unsigned>(input.size());
    stream.next_out = reinterpret_cast<decltype(stream.next_out)>(output.data());
    stream.avail_out = static_cast<unsigned>(output.size());
    const int status = step();
    // The library leaves the unused byte counts in avail_in and avail_out, so the tails of those
    // lengths are what remains.
    input = input.last(stream.avail_in);
    output = output.last(stream.avail_out);
    return status;
  }
};

class Inflater final : public Decoder {
 public:
  Inflater() {
    // Negative window bits select raw deflate data, as ZIP stores it, without a zlib header and
    // trailer.
    if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
  }
  ~Inflater() override { inflateEnd(&stream_); }

  Result decode(Bytes& input, Bytes& output) override {
    const int status = run(stream_, input, output, [&] { return inflate(&stream_, Z_NO_FLUSH); });
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    // Z_BUF_ERROR only means that no progress was possible. decodeInto decides whether that ends
    // the entry.
    if (status == Z_OK || status == Z_BUF_ERROR) return Result::going;
    return status == Z_STREAM_END ? Result::ended : Result::damaged;
  }

 private:
  z_stream stream_{};
};

class Bzip2Decoder final : public Decoder {
 public:
  Bzip2Decoder() {
    if (BZ2_bzDecompressInit(&stream_, 0, 0) != BZ_OK) throw std::bad_alloc();
  }
  ~Bzip2Decoder() override { BZ2_bzDecompressEnd(&stream_); }

  Result decode(Bytes& input, Bytes& output) override {
    const int status = run(stream_, input, output, [&] { return BZ2_bzDecompress(&stream_); });
    if (status == BZ_MEM_ERROR) throw std::bad_alloc();
    // libbz2 returns BZ_OK even when it could do nothing, so a truncated entry shows only as a
    // stall in decodeInto.
    if (status == BZ_OK) return Result::going;
    return status == BZ_STREAM_END ? Result::ended : Result::damaged;
  }

 private:
  bz_stream stream_{};
};

std::unique_ptr<Decoder> decoderFor(const ZipEntry& entry) {
  if (entry.encrypted) throw cverror("encrypted zip entries are not supported");
  if (entry.method == stored) return std::make_unique<Decoder>();
  if (entry.method == deflated) return std::make_unique<Inflater>();
  if (entry.method == bzip2) return std::make_unique<Bzip2Decoder>();
  throw cverror("the compression method of a zip entry is not supported");
}

/// The bytes of one entry, decoded as they are asked for. Once it has failed, it fails again in the same way.
class EntrySource final : public ooxml::ByteSource {
 public:
  EntrySource(ArchiveStorage& archive, const ZipEntry& entry)
      : archive_(archive),
        decoder_(decoderFor(entry)),
        position_(dataPosition(archive, entry)),
        inputLeft_(entry.compressedSize),
        outputLeft_(entry.size),
        expectedCrc_(entry.crc) {}

  size_t read(char* buffer, size_t capacity) override {
    // With 40 bytes left and a capacity of 1000 this is 40, so bytes decoded beyond the
    // directory's size never reach the caller.
    const size_t wanted = std::min<uint64_t>({capacity, outputLeft_, maxChunk});
    if (wanted == 0) return 0;
    // The loop below goes on until something was decoded or decodeInto throws. A result of 0 thus
    // means the end of the entry or a zero capacity, never a pause.
    Bytes output(buffer, wanted);
    while (output.size() == wanted) decodeInto(output);

    const size_t count = wanted - output.size();
    outputLeft_ -= count;
    crc_ = crc32_z(crc_, reinterpret_cast<const Bytef*>(buffer), count);
    return count;
  }

  /// Reads what is left and throws when any of the entry was damaged.
  void verify() {
    std::array<char, bufferSize> skipped;
    while (read(skipped.data(), skipped.size()) != 0) continue;
    // The comparison holds only after the loop has passed every byte through read, which keeps
    // crc_ up to date.
    if (crc_ != expectedCrc_) throw cverror(messages::wrongChecksum);
  }

 private:
  void decodeInto(Bytes& output) {
    // The state is that of the previous step, so bytes decoded just before the trouble are still
    // delivered. It is never reset, which makes later reads fail alike.
    if (state_ == Decoder::Result::damaged) throw cverror(messages::damagedEntry);
    if (state_ == Decoder::Result::ended) throw cverror(messages::wrongEntrySize);
    // After the last compressed byte this leaves the input empty, but the decoder is still called,
    // as it may hold output that did not fit before.
    if (input_.empty()) refill();
    // The sum drops when input is used or output is made. With 100 and 50 bytes, using 20 without
    // output gives 130, not 150, so that step is no stall.
    const size_t before = input_.size() + output.size();
    state_ = decoder_->decode(input_, output);
    const bool stalled = input_.size() + output.size() == before;
    if (stalled && state_ == Decoder::Result::going) state_ = Decoder::Result::ended;
  }

  void refill() {
    const size_t count = archive_.read(position_, buffer_.data(), std::min<uint64_t>(inputLeft_, buffer_.size()));
    // input_ is a view of buffer_, so refilling is allowed only once the view is used up.
    input_ = Bytes(buffer_).first(count);
    position_ += count;
    inputLeft_ -= count;
  }

  ArchiveStorage& archive_;
  // Declared before position_ and so initialised first: an unsupported entry is refused before its
  // local header is read.
  std::unique_ptr<Decoder> decoder_;
  Decoder::Result state_ = Decoder::Result::going;
  uint64_t position_;
  uint64_t inputLeft_;
  uint64_t outputLeft_;
  uLong crc_ = 0;
  uLong expectedCrc_;
  std::array<char, bufferSize> buffer_;
  Bytes input_;
};

}  // namespace

ZipReader ZipReader::fromFile(const std::string& fileName) {
  auto storage = storageReadingFile(fileName);
  if (!storage) throw cverror("can't open file for reading");
  return {std::move(storage), "It is not a xlsx file. Use the cvCreateBook() for a xls file."};
}

ZipReader ZipReader::fromMemory(std::string_view bytes) {
  return {storageReadingMemory(bytes), "The central directory was not found in the archive"};
}

ZipReader::ZipReader(std::unique_ptr<ArchiveStorage> archive, const char* notAnArchive) : archive_(std::move(archive)) {
  // Reads through the member, because the parameter has been moved from and is null by now.
  auto entries = readCentralDirectory(*archive_);
  if (!entries) throw cverror(notAnArchive);
  entries_ = std::move(*entries);
}

void ZipReader::read(const ZipEntry& entry, const std::function<void(ooxml::ByteSource&)>& consume) {
  EntrySource source(*archive_, entry);
  try {
    consume(source);
  } catch (const cverror&) {
    // A consumer often fails because the bytes were bad. If so, verify throws here and its error
    // replaces the consumer's; otherwise the original is rethrown. Exceptions that are not a
    // cverror pass without this check.
    source.verify();
    throw;
  }
  source.verify();
}

}  // namespace celvo::xlsx
