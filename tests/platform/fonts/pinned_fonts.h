#pragma once

// Test suites that look fonts up include this and pin fontconfig to a fixed set of font
// files, so that lookups give the same answers on every machine. The pinning must happen
// before fontconfig first initialises (and before QApplication builds its font database),
// so each suite calls pinTestFonts() from a static initialiser, before main() runs.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace lumivane::testing {

// Files shipped by the Debian packages fonts-dejavu-core, fonts-inter-variable and
// fonts-noto-color-emoji.
inline const QString kDejaVuSansFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
inline const QString kDejaVuSansBoldFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
inline const QString kDejaVuSansMonoFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
inline const QString kInterVariableFile = QStringLiteral("/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf");
inline const QString kColorEmojiFile = QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
// Not pinned: a face the tests register themselves.
inline const QString kDejaVuSerifFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");

struct PinnedFonts {
  bool ok = false;
  QString directory;  // the folder fontconfig scans: links to the pinned files
};

inline const PinnedFonts& pinTestFonts() {
  static QTemporaryDir root;
  static const PinnedFonts pinned = [] {
    PinnedFonts result;
    if (!root.isValid()) return result;
    result.directory = root.filePath(QStringLiteral("fonts"));
    if (!QDir().mkpath(result.directory)) return result;
    for (const QString& file :
         {kDejaVuSansFile, kDejaVuSansBoldFile, kDejaVuSansMonoFile, kInterVariableFile, kColorEmojiFile}) {
      if (!QFile::link(file, result.directory + QLatin1Char('/') + QFileInfo(file).fileName())) return result;
    }
    // Interface sans-serif: DejaVu Sans, which has no weight above bold, then Inter, whose
    // variable face reaches every weight.
    const QString config = QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>%1</dir>
  <cachedir>%2</cachedir>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family><family>Inter</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
</fontconfig>
)")
                               .arg(result.directory, root.filePath(QStringLiteral("cache")));
    QFile file(root.filePath(QStringLiteral("fonts.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) return result;
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
    result.ok = true;
    return result;
  }();
  return pinned;
}

}  // namespace lumivane::testing
