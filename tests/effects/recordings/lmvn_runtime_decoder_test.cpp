/*
 * Builds container files with the writer helpers, changes one part at a time and compares the
 * decoder's outcome with an expected text. Most cases start from smallRecording and edit it before
 * its bytes are made, while describe turns the decoder's result into a string that a table can
 * hold. The codes follow the order of the data: container head, header, inflating, then records. A
 * case must therefore keep what is checked earlier valid, or it ends at another code. The last
 * test decodes intact files for the flags 0 to 3 and compares records and header.
 */
#include "effects/recordings/lmvn_runtime_decoder.h"

#include "support/lmrt_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using namespace testing;
using Decoder = LmvnRuntimeDecoder;
using Failure = Decoder::Failure;

// Keeps the kind of failure in the text, so a wrong version and an unsupported one cannot be
// mistaken for each other. The invalid kind shows its code, the unsupported kinds the number that
// was read.
std::string describe(const Decoder::Result<Decoder::Artifact>& result) {
  if (std::holds_alternative<Decoder::Artifact>(result)) return "an artifact";
  const Failure& failure = std::get<Failure>(result);
  switch (failure.kind) {
    case Failure::Kind::invalid:
      return "invalid " + failure.code;
    case Failure::Kind::unsupportedVersion:
      return "unsupported version " + std::to_string(failure.value);
    case Failure::Kind::unsupportedSurfaceModel:
      return "unsupported surface model " + std::to_string(failure.value);
  }
  // Reached only by a kind outside the cases above; the empty text then matches no expectation.
  return {};
}

// Derives the remaining channels from the arguments, so that mixed-up planes or channels give
// different bytes. cell(50, {4, 5, 6}) has the secondary drive 25, the secondary tint {6, 5, 4}, a
// glyph ending in 50 and a bevel ending in 205.
LmrtCell cell(std::uint8_t drive, std::array<std::uint8_t, 3> tint = {}, std::uint8_t flags = 0) {
  LmrtCell c;
  c.drive = drive;
  c.tint = tint;
  c.flags = flags;
  c.drive2 = static_cast<std::uint8_t>(drive / 2);
  c.tint2 = {tint[2], tint[1], tint[0]};
  c.glyph = {1, 2, 3, drive};
  c.presenceBevel = {9, static_cast<std::uint8_t>(255 - drive)};
  return c;
}

// A 2 × 2 recording at 10 frames per second: a key frame, a delta of cells 1 and 3, and an
// empty delta.
LmrtFile smallRecording(std::uint8_t flags = 0) {
  // The header that goes with these records has 3 frames, a duration of 0.3 s and frame 0 as its
  // one key frame. The cases below rely on these numbers, for example with a duration of 0.302.
  return lmrtRecording(2, 2, 10, flags,
                       {lmrtKeyFrame(flags, {cell(10), cell(20, {1, 2, 3}), cell(30), cell(40, {}, 1)}, 7),
                        lmrtDeltaFrame(lmrt::kDrive | lmrt::kTint, {{1, cell(50, {4, 5, 6})}, {3, cell(60)}}),
                        lmrtDeltaFrame(lmrt::kDrive, {})});
}

// A recording of one cell and one key frame whose inflated payload is exactly `size` bytes
// (the record, then zeros).
LmrtFile payloadOfSize(qsizetype size) {
  LmrtFile file = lmrtRecording(1, 1, 1, 0, {lmrtKeyFrame(0, {cell(1)})});
  QByteArray inflated = file.inflatedBytes();
  // The size asked for must not be below that of the real record, as the zeros only fill up the
  // difference. They follow a complete record, so the decoder gets past the first one before it
  // meets them.
  inflated.append(QByteArray(size - inflated.size(), '\0'));
  file.inflated = inflated;
  return file;
}

// zlib's check bits recomputed for a changed CMF or FLG, so that only the change is wrong.
void setZlibHead(LmrtFile& file, std::uint8_t cmf, std::uint8_t flagBits) {
  file.cmf = cmf;
  // CMF × 256 + FLG must be divisible by 31, and the low five bits of FLG make it so. For 0x08 and
  // 0xC0 the base is 2240, which leaves 8, so 23 is added and FLG becomes 0xD7. The outer
  // remainder turns 31 into 0 when the base is divisible already, as 0x7820 is.
  const int base = cmf * 256 + (flagBits & 0xE0);
  file.flg = static_cast<std::uint8_t>((flagBits & 0xE0) | ((31 - base % 31) % 31));
}

struct DecodeCase {
  const char* name;
  // A function instead of the bytes, so that a file is built when its case runs and released after
  // it; some of them take 16 MiB.
  std::function<QByteArray()> file;
  std::string expected;
};

// The change runs before the bytes are made, so lengths and compression follow from the edited
// fields unless the change sets those too.
QByteArray changed(const std::function<void(LmrtFile&)>& change, std::uint8_t flags = 0) {
  LmrtFile file = smallRecording(flags);
  change(file);
  return file.bytes();
}

QByteArray withHeader(const char* key, const Json& value) {
  return changed([&](LmrtFile& f) { f.header[key] = value; });
}

QByteArray withHeaderText(const std::string& valueText, const char* key) {
  // The value written as text, for numbers JSON writers would not write.
  return changed([&](LmrtFile& f) {
    Json header = f.header;
    // A Json number cannot hold a spelling such as 1e400, so a marker string is written and its
    // three characters, quotes included, are swapped for the raw text: "v":"@" becomes "v":1e400.
    // The first marker found is replaced, so no other header value may be "@".
    header[key] = "@";
    std::string text = header.dump();
    text.replace(text.find("\"@\""), 3, valueText);
    f.headerText = QByteArray::fromStdString(text);
  });
}

QByteArray withoutHeader(const char* key) {
  return changed([&](LmrtFile& f) { f.header.erase(key); });
}

TEST(LmvnRuntimeDecoderTest, ContainerHeadAndHeaderChecks) {
  const std::vector<DecodeCase> cases = {
      {"the small recording", [] { return changed([](LmrtFile&) {}); }, "an artifact"},
      // Sizes.
      {"11 bytes", [] { return changed([](LmrtFile&) {}).left(11); }, "invalid container.magic"},
      {"12 bytes, header length 0",
       [] {
         // Twelve bytes are the whole container head, so the size passes and the empty header text
         // is what fails. One byte less, as in the case above, already fails as container.magic.
         LmrtFile f = smallRecording();
         f.headerText = QByteArray();
         return f.bytes().left(12);
       },
       "invalid header.json"},
      {"16 MiB + 1",
       [] {
         QByteArray b = changed([](LmrtFile&) {});
         b.append(QByteArray(Decoder::kMaxFileBytes + 1 - b.size(), '\0'));
         return b;
       },
       "invalid container.length"},
      {"16 MiB passes the size check (its padded stream then fails)",
       [] {
         // The header length is unchanged, so the zeros count as payload and follow the end of the
         // zlib stream.
         QByteArray b = changed([](LmrtFile&) {});
         b.append(QByteArray(Decoder::kMaxFileBytes - b.size(), '\0'));
         return b;
       },
       "invalid payload.inflate"},
      // The head.
      {"magic", [] { return changed([](LmrtFile& f) { f.magic = "LMRX"; }); }, "invalid container.magic"},
      {"version 0", [] { return changed([](LmrtFile& f) { f.version = 0; }); }, "invalid container.version"},
      {"version 2", [] { return changed([](LmrtFile& f) { f.version = 2; }); }, "unsupported version 2"},
      {"version 255", [] { return changed([](LmrtFile& f) { f.version = 255; }); }, "unsupported version 255"},
      {"flags 4", [] { return changed([](LmrtFile& f) { f.flags = 4; }); }, "invalid container.flags"},
      {"reserved byte 6", [] { return changed([](LmrtFile& f) {
                                 f.reserved = {1, 0};
                               }); },
       "invalid container.reserved"},
      {"reserved byte 7", [] { return changed([](LmrtFile& f) {
                                 f.reserved = {0, 1};
                               }); },
       "invalid container.reserved"},
      {"header length 65536",
       [] {
         // JSON allows spaces after the value, so padding changes the length and nothing else.
         // 65536 is the longest header accepted; the next case adds one more space.
         return changed([](LmrtFile& f) {
           QByteArray text = QByteArray::fromStdString(f.header.dump());
           text.append(QByteArray(65536 - text.size(), ' '));
           f.headerText = text;
         });
       },
       "an artifact"},
      {"header length 65537",
       [] {
         return changed([](LmrtFile& f) {
           QByteArray text = QByteArray::fromStdString(f.header.dump());
           text.append(QByteArray(65537 - text.size(), ' '));
           f.headerText = text;
         });
       },
       "invalid container.headerLength"},
      {"header length one past the file",
       [] {
         // With an empty payload the file ends where the header text does, so a length one greater
         // points past its last byte.
         LmrtFile f = smallRecording();
         f.payload = QByteArray();
         f.headerLength = static_cast<std::uint32_t>(f.header.dump().size() + 1);
         return f.bytes();
       },
       "invalid container.headerLength"},
      {"header length reaching the end of the file, no payload",
       [] {
         // Here the header fits exactly and is read, which leaves zero bytes for the inflater.
         LmrtFile f = smallRecording();
         f.payload = QByteArray();
         return f.bytes();
       },
       "invalid payload.inflate"},
      // The header text.
      {"not JSON", [] { return changed([](LmrtFile& f) { f.headerText = "{\"v\":"; }); }, "invalid header.json"},
      {"not an object", [] { return changed([](LmrtFile& f) { f.headerText = "[1]"; }); }, "invalid header.json"},
      // Key by key.
      {"v 1.0", [] { return withHeader("v", 1.0); }, "an artifact"},
      {"v 1.9 (its integer part)", [] { return withHeader("v", 1.9); }, "an artifact"},
      {"v true", [] { return withHeader("v", true); }, "an artifact"},
      {"v 2", [] { return withHeader("v", 2); }, "invalid header.v"},
      {"v as text", [] { return withHeader("v", "1"); }, "invalid header.v"},
      {"v missing", [] { return withoutHeader("v"); }, "invalid header.v"},
      {"surfaceModel 0", [] { return withHeader("surfaceModel", 0); }, "invalid header.surfaceModel"},
      {"surfaceModel 2", [] { return withHeader("surfaceModel", 2); }, "unsupported surface model 2"},
      {"cols 0", [] { return withHeader("cols", 0); }, "invalid header.grid"},
      {"rows missing", [] { return withoutHeader("rows"); }, "invalid header.grid"},
      {"cols × rows beyond 64 bits",
       [] {
         // Each factor fits into 64 bits, but the product is 2 to the power of 80. Cut to 64 bits
         // it would be 0, so the check has to hold without relying on a wrapped product.
         return changed([](LmrtFile& f) {
           f.header["cols"] = std::int64_t{1} << 40;
           f.header["rows"] = std::int64_t{1} << 40;
         });
       },
       "invalid header.grid"},
      {"pitch 0", [] { return withHeader("pitch", 0); }, "invalid header.pitch"},
      {"aspect of one number", [] { return withHeader("aspect", Json::array({16})); }, "invalid header.aspect"},
      {"aspect height 0",
       [] {
         return withHeader("aspect", Json::array({16, 0}));
       },
       "invalid header.aspect"},
      {"aspect as text",
       [] {
         return withHeader("aspect", Json::array({16, "9"}));
       },
       "invalid header.aspect"},
      {"fps 0", [] { return withHeader("fps", 0); }, "invalid header.fps"},
      {"fps 241", [] { return withHeader("fps", 241); }, "invalid header.fps"},
      {"frames 0", [] { return withHeader("frames", 0); }, "invalid header.frames"},
      // The frame limit: at it the header reads (and the payload then holds too few records).
      {"frames at the limit",
       [] {
         return changed([](LmrtFile& f) {
           // The duration has to agree with frames ÷ fps, here at 10 fps, so both keys change
           // together. With the old duration the case would be at odds with that rule as well.
           f.header["frames"] = Decoder::kMaxFrames;
           f.header["duration"] = static_cast<double>(Decoder::kMaxFrames) / 10;
         });
       },
       "invalid frames.count"},
      {"frames one past the limit",
       [] {
         return changed([](LmrtFile& f) {
           f.header["frames"] = Decoder::kMaxFrames + 1;
           f.header["duration"] = static_cast<double>(Decoder::kMaxFrames + 1) / 10;
         });
       },
       "invalid header.frames"},
      {"duration 0.0005 over", [] { return withHeader("duration", 0.3005); }, "an artifact"},
      {"duration 0.002 over", [] { return withHeader("duration", 0.302); }, "invalid header.duration"},
      {"duration missing", [] { return withoutHeader("duration"); }, "invalid header.duration"},
      {"loop as a number", [] { return withHeader("loop", 0); }, "an artifact"},
      {"loop as text", [] { return withHeader("loop", "yes"); }, "invalid header.playback"},
      {"hideIdle missing", [] { return withoutHeader("hideIdle"); }, "invalid header.playback"},
      {"look 255", [] { return withHeader("look", 255); }, "an artifact"},
      {"look 256", [] { return withHeader("look", 256); }, "invalid header.playback"},
      {"bg -1", [] { return withHeader("bg", -1); }, "invalid header.playback"},
      {"intra empty", [] { return withHeader("intra", Json::array()); }, "invalid header.intra"},
      {"intra not from 0", [] { return withHeader("intra", Json::array({1})); }, "invalid header.intra"},
      {"intra repeating",
       [] {
         return withHeader("intra", Json::array({0, 0}));
       },
       "invalid header.intra"},
      {"intra at frames",
       [] {
         // The recording has frames 0 to 2, so 3 is the first index out of range.
         return withHeader("intra", Json::array({0, 3}));
       },
       "invalid header.intra"},
      {"intra missing", [] { return withoutHeader("intra"); }, "invalid header.intra"},
      // Integers beyond 64 bits fail under their own key, infinities too.
      {"v 1e400", [] { return withHeaderText("1e400", "v"); }, "invalid header.v"},
      {"surfaceModel 1e19", [] { return withHeaderText("1e19", "surfaceModel"); }, "invalid header.surfaceModel"},
      {"cols 1e19", [] { return withHeaderText("1e19", "cols"); }, "invalid header.grid"},
      {"rows -1e400", [] { return withHeaderText("-1e400", "rows"); }, "invalid header.grid"},
      {"pitch 1e400", [] { return withHeaderText("1e400", "pitch"); }, "invalid header.pitch"},
      {"fps 18446744073709551615", [] { return withHeaderText("18446744073709551615", "fps"); }, "invalid header.fps"},
      {"frames 9223372036854775808", [] { return withHeaderText("9223372036854775808", "frames"); },
       "invalid header.frames"},
      {"duration 1e400", [] { return withHeaderText("1e400", "duration"); }, "invalid header.duration"},
      {"look -1e19", [] { return withHeaderText("-1e19", "look"); }, "invalid header.playback"},
      {"bg 1e400", [] { return withHeaderText("1e400", "bg"); }, "invalid header.playback"},
      {"loop 1e400 (non-zero)", [] { return withHeaderText("1e400", "loop"); }, "an artifact"},
      {"intra [0, 1e19]", [] { return withHeaderText("[0, 1e19]", "intra"); }, "invalid header.intra"},
      {"intra [0, 1e400]", [] { return withHeaderText("[0, 1e400]", "intra"); }, "invalid header.intra"},
      {"a key nobody reads at 1e400", [] { return withHeaderText("1e400", "comment"); }, "an artifact"},
  };
  // Expectations do not stop the loop, so one run reports each failing case by its name.
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(describe(Decoder::decode(c.file())), c.expected) << c.name;
  }
}

TEST(LmvnRuntimeDecoderTest, TheCellCountMayReach65535) {
  const auto recording = [](std::int64_t cols, std::int64_t rows) {
    return lmrtRecording(cols, rows, 1, 0, {lmrtKeyFrame(0, std::vector<LmrtCell>(cols * rows, cell(9)))}).bytes();
  };
  // 255 × 257 is exactly 65535, the largest accepted count, while 256 × 256 is 65536, one more.
  EXPECT_EQ(describe(Decoder::decode(recording(255, 257))), "an artifact");
  EXPECT_EQ(describe(Decoder::decode(recording(256, 256))), "invalid header.grid");
}

TEST(LmvnRuntimeDecoderTest, PayloadChecks) {
  // The cap of one cell and one frame: (6 + 9) × 1 + 1 MiB.
  constexpr qsizetype kCap = 15 + 1024 * 1024;
  // The low four bits of CMF name the method, 8 being DEFLATE, and the high four the window: 0x78
  // means 32 KiB, 0x88 would mean 64 KiB and 0x08 means 256 bytes. Bit 0x20 of FLG announces a
  // preset dictionary. The check bits are right in these cases, so the refusal comes from the
  // field itself.
  const std::vector<DecodeCase> cases = {
      {"a preset dictionary", [] { return changed([](LmrtFile& f) { setZlibHead(f, 0x78, 0x20); }); },
       "invalid payload.inflate"},
      {"a 64 KiB window", [] { return changed([](LmrtFile& f) { setZlibHead(f, 0x88, 0); }); },
       "invalid payload.inflate"},
      {"a method other than DEFLATE", [] { return changed([](LmrtFile& f) { setZlibHead(f, 0x77, 0); }); },
       "invalid payload.inflate"},
      {"the smallest window and any level", [] { return changed([](LmrtFile& f) { setZlibHead(f, 0x08, 0xC0); }); },
       "an artifact"},
      {"check bits off by one", [] { return changed([](LmrtFile& f) { f.flg = 0x9D; }); }, "invalid payload.inflate"},
      {"a trailer one bit off", [] { return changed([](LmrtFile& f) { f.adlerFlip = 1u << 20; }); },
       "invalid payload.inflate"},
      {"a body cut short",
       [] {
         return changed([](LmrtFile& f) {
           QByteArray stream = f.zlibStream();
           // Keeps the two head bytes and the four trailer bytes and drops the last four of the
           // body. A stream of 100 bytes becomes 2 + 90 + 4, so the DEFLATE data ends early
           // although head and trailer look complete.
           f.payload = stream.left(2) + stream.mid(2, stream.size() - 10) + stream.right(4);
         });
       },
       "invalid payload.inflate"},
      {"five bytes", [] { return changed([](LmrtFile& f) { f.payload = f.zlibStream().left(5); }); },
       "invalid payload.inflate"},
      {"stored (level 0)", [] { return changed([](LmrtFile& f) { f.level = 0; }); }, "an artifact"},
      // Within the cap the padding is read as records (here: more records than frames).
      {"exactly the cap", [] { return payloadOfSize(kCap).bytes(); }, "invalid frames.count"},
      {"one byte over the cap", [] { return payloadOfSize(kCap + 1).bytes(); }, "invalid payload.inflate"},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(describe(Decoder::decode(c.file())), c.expected) << c.name;
  }
}

TEST(LmvnRuntimeDecoderTest, NoHeaderLiftsThePayloadCapPastItsBound) {
  // The greatest cell count, the frame limit and both extra sets of channels together ask for more
  // than the bound, so the cap must come out as the bound itself. The smallest header below stays
  // under it and keeps its own value.
  Decoder::Header largest;
  largest.cols = 255;
  largest.rows = 257;
  largest.frames = Decoder::kMaxFrames;
  EXPECT_EQ(Decoder::payloadCap(largest, true, true), Decoder::kMaxPayloadBytes);
  Decoder::Header smallest;
  smallest.cols = smallest.rows = smallest.frames = 1;
  EXPECT_EQ(Decoder::payloadCap(smallest, false, false), 15 + 1024 * 1024);

  // A file of the largest header whose payload inflates one byte past the bound: a small file,
  // refused while inflating.
  LmrtFile file = lmrtRecording(255, 257, 240, 3, {});
  // The recording is made without records, so frames, duration and key frames are written by hand
  // to get a header that passes. Otherwise the file would be refused before its payload is
  // inflated.
  file.header["frames"] = Decoder::kMaxFrames;
  file.header["duration"] = static_cast<double>(Decoder::kMaxFrames) / 240;
  file.header["intra"] = Json::array({0});
  file.inflated = QByteArray(Decoder::kMaxPayloadBytes + 1, '\0');
  // Zeros compress well even at the fastest level, which keeps the file under the size limit
  // checked below.
  file.level = Z_BEST_SPEED;
  const QByteArray bytes = file.bytes();
  // A larger file could fail as container.length, and the test would then say nothing about
  // inflating.
  ASSERT_LT(bytes.size(), Decoder::kMaxFileBytes);
  EXPECT_EQ(describe(Decoder::decode(bytes)), "invalid payload.inflate");
}

TEST(LmvnRuntimeDecoderTest, RecordChecks) {
  const auto withRecords = [](std::vector<LmrtRecord> records) {
    // The records are captured by value because the returned function runs after this call has
    // ended. The header still announces 3 frames with a key frame at 0, whatever records are put
    // in.
    return [records] {
      LmrtFile f = smallRecording();
      f.records = records;
      return f.bytes();
    };
  };
  const LmrtFile base = smallRecording();
  const LmrtRecord key = base.records[0];
  const LmrtRecord delta = base.records[1];
  const LmrtRecord empty = base.records[2];
  // Takes the record by value, so an edit leaves the shared key, delta and empty records as they
  // are for later cases.
  const auto edited = [](LmrtRecord record, const std::function<void(LmrtRecord&)>& change) {
    change(record);
    return record;
  };
  // With flags 0 and four cells, a key frame has to bring all cells and also the tint; lacking
  // either is reported as frame.changed. A delta may list zero to four cells but must carry the
  // primary drive, and a channel that the flags do not announce is refused.
  const std::vector<DecodeCase> cases = {
      {"a delta with only the rainbow phase",
       withRecords({key, delta, lmrtDeltaFrame(lmrt::kDrive | lmrt::kPhase, {}, 99)}), "an artifact"},
      {"kind 2", withRecords({key, delta, edited(empty, [](LmrtRecord& r) { r.kind = 2; })}), "invalid frame.kind"},
      {"a secondary drive without two planes",
       withRecords({key, delta, lmrtDeltaFrame(lmrt::kDrive | lmrt::kDrive2, {})}), "invalid frame.channelMask"},
      {"a delta without the primary drive", withRecords({key, delta, lmrtDeltaFrame(lmrt::kTint, {})}),
       "invalid frame.channelMask"},
      {"a key frame without the tint",
       withRecords({lmrtRecord(0, lmrt::kDrive | lmrt::kFlags | lmrt::kPhase,
                               {{0, cell(1)}, {1, cell(1)}, {2, cell(1)}, {3, cell(1)}}),
                    delta, empty}),
       "invalid frame.changed"},
      {"a key frame of three cells", withRecords({edited(key, [](LmrtRecord& r) { r.changed = 3; }), delta, empty}),
       "invalid frame.changed"},
      {"a delta of five cells", withRecords({key, edited(delta, [](LmrtRecord& r) { r.changed = 5; }), empty}),
       "invalid frame.changed"},
      {"a delta of all four cells",
       withRecords(
           {key, lmrtDeltaFrame(lmrt::kDrive, {{0, cell(1)}, {1, cell(2)}, {2, cell(3)}, {3, cell(4)}}), empty}),
       "an artifact"},
      {"a cell index at the cell count",
       withRecords({key,
                    edited(delta,
                           [](LmrtRecord& r) {
                             // Valid indices are 0 to 3, and the count of two still matches the
                             // list.
                             r.idx = {1, 4};
                           }),
                    empty}),
       "invalid frame.idx"},
      {"cell indices repeating",
       withRecords({key,
                    edited(delta,
                           [](LmrtRecord& r) {
                             // Both indices are in range; the list is refused because indices must
                             // rise strictly.
                             r.idx = {3, 3};
                           }),
                    empty}),
       "invalid frame.idx"},
      {"cell indices going down",
       withRecords({key,
                    edited(delta,
                           [](LmrtRecord& r) {
                             r.idx = {3, 1};
                           }),
                    empty}),
       "invalid frame.idx"},
      {"an index list cut short", withRecords({key, delta, edited(empty, [](LmrtRecord& r) { r.changed = 1; })}),
       "invalid frame.truncated"},
      {"a block cut short",
       withRecords({key, delta,
                    edited(empty,
                           [](LmrtRecord& r) {
                             // The index is present, but the drive byte it calls for is not. The
                             // edited record is the last one, so the payload really ends there; in
                             // the middle, the bytes of the next record would be read in its
                             // place.
                             r.changed = 1;
                             r.idx = {0};
                           })}),
       "invalid frame.truncated"},
      {"a record head cut short",
       [] {
         LmrtFile f = smallRecording();
         // The last record has no cells, so the byte removed belongs to its head.
         f.inflated = f.inflatedBytes().chopped(1);
         return f.bytes();
       },
       "invalid frame.truncated"},
      {"one record fewer than frames", withRecords({key, delta}), "invalid frames.count"},
      {"one record more than frames", withRecords({key, delta, empty, empty}), "invalid frames.count"},
      {"a key frame not listed", withRecords({key, key, empty}), "invalid header.intra"},
      {"a listed key frame that is a delta",
       [] {
         LmrtFile f = smallRecording();
         // Index 2 is a valid frame number, so the header alone cannot show the error. It appears
         // once record 2 turns out to be a delta.
         f.header["intra"] = Json::array({0, 2});
         return f.bytes();
       },
       "invalid header.intra"},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(describe(Decoder::decode(c.file())), c.expected) << c.name;
  }
}

Decoder::Record expectedRecord(const LmrtRecord& written) {
  Decoder::Record record;
  record.kind = written.kind;
  record.mask = written.mask;
  record.changed = written.changed;
  record.idx = written.idx;
  record.blocks = written.blocks;
  return record;
}

TEST(LmvnRuntimeDecoderTest, EachFlagCombinationDecodesToTheRecordsWritten) {
  for (std::uint8_t flags = 0; flags <= 3; ++flags) {
    const std::uint16_t all = lmrt::channelsFor(flags);
    // Every channel of the flags alone with the drive, in a delta.
    std::vector<LmrtRecord> records = {lmrtKeyFrame(flags, {cell(1, {1, 2, 3}), cell(2), cell(3), cell(4, {}, 3)}, 5)};
    // The bit doubles from 2 up to and including the phase, and those the flags do not allow are
    // skipped. The result of a shift is an int, hence the cast back.
    for (std::uint16_t bit = 2; bit <= lmrt::kPhase; bit = static_cast<std::uint16_t>(bit << 1)) {
      if (all & bit) records.push_back(lmrtDeltaFrame(lmrt::kDrive | bit, {{0, cell(7, {7, 8, 9})}, {2, cell(8)}}, 6));
    }
    // A second key frame away from the start gives the header another index to list, and 65535 is
    // the largest phase 16 bits hold.
    records.push_back(lmrtKeyFrame(flags, {cell(5), cell(6), cell(7), cell(8)}, 65535));
    records.push_back(lmrtDeltaFrame(all & ~lmrt::kPhase, {{3, cell(255, {255, 255, 255}, 3)}}));
    const LmrtFile file = lmrtRecording(2, 2, 30, flags, records, false);

    const auto result = Decoder::decode(file.bytes());
    // The test has to stop here on a failure, since std::get would throw.
    ASSERT_TRUE(std::holds_alternative<Decoder::Artifact>(result)) << describe(result) << " flags " << int{flags};
    const Decoder::Artifact& artifact = std::get<Decoder::Artifact>(result);
    EXPECT_EQ(artifact.dualPlane, (flags & 1) != 0);
    EXPECT_EQ(artifact.hasGlyphDetail, (flags & 2) != 0);
    std::vector<Decoder::Record> expected;
    for (const LmrtRecord& record : records) expected.push_back(expectedRecord(record));
    EXPECT_EQ(artifact.records, expected) << "flags " << int{flags};

    // The fields left out here, such as loop, which is written as false, are expected to equal
    // their defaults in Header.
    Decoder::Header header;
    header.cols = 2;
    header.rows = 2;
    header.pitch = 6;
    header.aspectWidth = 16;
    header.aspectHeight = 9;
    header.fps = 30;
    header.frames = static_cast<std::int64_t>(records.size());
    header.duration = static_cast<double>(records.size()) / 30;
    // One delta follows the second key frame, so that key frame is the last but one: with six
    // records the list is 0 and 4.
    header.intra = {0, static_cast<std::int64_t>(records.size()) - 2};
    EXPECT_EQ(artifact.header, header);
  }
}

}  // namespace
}  // namespace lumivane
