/*
 * Reads the main group of a desktop entry into a map and rewrites the three values that hold
 * paths. Parsing undoes the string escapes, while rewriting edits the original lines, so comments,
 * other groups and the order of keys survive. desktopEntryWithPaths escapes TryExec and Icon
 * itself but inserts Exec as given, so that value must come ready from desktopEntryExecValue.
 */
#include "platform/install/desktop_entry.h"

#include <QFile>
#include <QStringList>

namespace lumivane {
namespace {

const QString kGroup = QStringLiteral("[Desktop Entry]");

bool isGroupHeader(const QString& line) { return line.startsWith(QLatin1Char('[')); }

// Backslash sequences of a string value (\s, \n, \t, \r, \\).
QString unescapedValue(const QString& value) {
  QString result;
  for (qsizetype index = 0; index < value.size(); ++index) {
    const QChar c = value[index];
    // A backslash at the very end has nothing to escape and is kept.
    if (c != QLatin1Char('\\') || index + 1 == value.size()) {
      result += c;
      continue;
    }
    const QChar next = value[++index];
    if (next == QLatin1Char('s')) {
      result += QLatin1Char(' ');
    } else if (next == QLatin1Char('n')) {
      result += QLatin1Char('\n');
    } else if (next == QLatin1Char('t')) {
      result += QLatin1Char('\t');
    } else if (next == QLatin1Char('r')) {
      result += QLatin1Char('\r');
    } else {
      result += next;
    }
  }
  return result;
}

QString escapedValue(const QString& value) {
  QString result = value;
  // Backslashes go first: after the newline step, this would also double the backslash of each
  // "\n" just written.
  result.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  result.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return result;
}

}  // namespace

std::optional<std::map<QString, QString>> parseDesktopEntry(QByteArrayView text) {
  std::map<QString, QString> values;
  bool inGroup = false;
  bool found = false;
  for (const QString& raw : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (isGroupHeader(line)) {
      // Assigned for each header, so a later one such as "[Other]" ends the group again.
      inGroup = line == kGroup;
      found = found || inGroup;
      continue;
    }
    if (!inGroup) continue;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals <= 0) continue;
    // The first of repeated keys counts.
    values.try_emplace(line.left(equals).trimmed(), unescapedValue(line.mid(equals + 1).trimmed()));
  }
  if (!found) return std::nullopt;
  return values;
}

std::optional<std::map<QString, QString>> readDesktopEntry(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return parseDesktopEntry(file.readAll());
}

QString desktopEntryExecValue(const QString& program) {
  // Inside quotes the Exec rules reserve ", `, $ and \ (each escaped by a backslash); "%" starts
  // a field code anywhere and is doubled. The whole value is then escaped as a string value.
  QString quoted;
  for (const QChar c : program) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
      quoted += QLatin1Char('\\');
    }
    quoted += c;
    if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
  }
  // The string escaping doubles the backslashes added above: /opt/a$b becomes "/opt/a\$b" in
  // quotes and then "/opt/a\\$b", while /opt/5% just becomes "/opt/5%%".
  return escapedValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QString desktopEntryWithPaths(const QString& entry, const QString& exec, const QString& tryExec, const QString& icon) {
  const std::map<QString, QString> replacements{
      {QStringLiteral("Exec"), exec},
      {QStringLiteral("TryExec"), escapedValue(tryExec)},
      {QStringLiteral("Icon"), escapedValue(icon)},
  };
  std::map<QString, bool> written;
  QStringList lines = entry.split(QLatin1Char('\n'));
  // Text that ends in a newline splits into a last empty piece; kept, it would add a blank line,
  // since the result gets its own final newline.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  QStringList result;
  bool inGroup = false;
  const auto addMissing = [&] {
    for (const auto& [key, value] : replacements) {
      if (!written[key]) result << key + QLatin1Char('=') + value;
      written[key] = true;
    }
  };
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (isGroupHeader(trimmed)) {
      if (inGroup) {
        // Before the blank lines that end the group.
        qsizetype blank = 0;
        while (!result.isEmpty() && result.back().trimmed().isEmpty()) {
          result.removeLast();
          ++blank;
        }
        addMissing();
        while (blank-- > 0) result << QString();
      }
      inGroup = trimmed == kGroup;
      result << line;
      continue;
    }
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    const QString key = equals > 0 ? trimmed.left(equals).trimmed() : QString();
    if (inGroup && replacements.contains(key)) {
      // The first line of a key takes the new value and repeats are dropped. Localised keys such
      // as "Icon[de]" do not match and stay.
      if (!written[key]) result << key + QLatin1Char('=') + replacements.at(key);
      written[key] = true;
      continue;
    }
    result << line;
  }
  // When the group is the last one, no header follows to trigger the adding. An entry without the
  // group gains no keys.
  if (inGroup) addMissing();
  return result.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace lumivane
