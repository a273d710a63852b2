/*
 * Compares SHA-256 digests of byte arrays, slices and files with known values, as hexadecimal
 * text. The same few digests serve throughout, so feeding data whole, in pieces or from disk must
 * lead to one result. The file tests also fix when there is no digest at all: over the size limit,
 * or not readable as a file.
 */
#include "platform/sha256.h"

#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// Published test vectors (FIPS 180-2 and NIST).
constexpr const char* kEmptyDigest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
constexpr const char* kAbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr const char* kMillionADigest = "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";

TEST(Sha256Test, DigestTextOfKnownInputs) {
  struct Case {
    QByteArray input;
    const char* digest;
  };
  const Case cases[] = {
      {QByteArray(), kEmptyDigest},
      {QByteArray("abc"), kAbcDigest},
      {QByteArray(1'000'000, 'a'), kMillionADigest},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sha256HexDigest(c.input), QLatin1String(c.digest));
  }
}

TEST(Sha256Test, HexByteStringsAreTwoLowerCaseDigitsPerByte) {
  // These bytes show that leading and trailing zero digits are kept: 0x0f gives "0f" and not "f",
  // and 0xa0 gives "a0".
  const QByteArray digest = QByteArray::fromHex("000fa0ff");
  EXPECT_EQ(sha256HexByteStrings(digest), (QStringList{"00", "0f", "a0", "ff"}));
  // Nothing is added to this hash, so its 32 bytes must be the digest of empty input.
  QCryptographicHash hash(QCryptographicHash::Sha256);
  const QStringList pieces = sha256HexByteStrings(hash.resultView());
  EXPECT_EQ(pieces.size(), 32);
  EXPECT_EQ(pieces.join(QString()), QLatin1String(kEmptyDigest));
}

TEST(Sha256Test, FeedingSlicesGivesTheDigestOfTheWhole) {
  // The slice at offset 2 with length 3 is "abc". The letters around it would change the digest if
  // an update read from the start of the buffer or past the end of the view.
  const QByteArray buffer("xxabcyy");
  QCryptographicHash whole(QCryptographicHash::Sha256);
  sha256UpdateWithData(whole, QByteArrayView(buffer).sliced(2, 3));
  EXPECT_EQ(sha256HexText(whole), QLatin1String(kAbcDigest));

  QCryptographicHash pieces(QCryptographicHash::Sha256);
  sha256UpdateWithData(pieces, QByteArrayView(buffer).sliced(2, 1));
  // A default view has a null data pointer and length 0; feeding it must leave the hash unchanged.
  sha256UpdateWithData(pieces, QByteArrayView());
  sha256UpdateWithData(pieces, QByteArrayView(buffer).sliced(3, 2));
  EXPECT_EQ(sha256HexText(pieces), QLatin1String(kAbcDigest));
}

class Sha256FileTest : public testing::TempDirTest {
 protected:
  // The file is closed when `file` goes out of scope, so its contents are on disk before the
  // caller digests it.
  QString write(const QString& name, const QByteArray& contents) {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return file.fileName();
  }
};

TEST_F(Sha256FileTest, FileIsDigestedInPieces) {
  // Many times the size of one read, and not a multiple of it.
  const QString million = write(QStringLiteral("a.bin"), QByteArray(1'000'000, 'a'));
  EXPECT_EQ(sha256HexDigestOfFile(million, 1'000'000), QLatin1String(kMillionADigest));
  EXPECT_EQ(sha256HexDigestOfFile(write(QStringLiteral("empty.bin"), {}), 0), QLatin1String(kEmptyDigest));
}

// The limit is inclusive: the three bytes of "abc" pass with a limit of 3 and give no digest with
// 2.
TEST_F(Sha256FileTest, FileOverTheLimitOrUnreadableHasNoDigest) {
  const QString abc = write(QStringLiteral("abc.bin"), "abc");
  EXPECT_EQ(sha256HexDigestOfFile(abc, 3), QLatin1String(kAbcDigest));
  EXPECT_FALSE(sha256HexDigestOfFile(abc, 2).has_value());
  EXPECT_FALSE(sha256HexDigestOfFile(path(QStringLiteral("missing.bin")), 100).has_value());
  EXPECT_FALSE(sha256HexDigestOfFile(dir_.path(), 100).has_value());  // a directory
}

}  // namespace
}  // namespace lumivane
