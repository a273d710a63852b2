#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace lumivane {

// Font files added to this process's fonts (fontconfig application fonts): their faces are
// found by FontDatabase as long as they stay registered. The system's own fonts are not
// touched. Thread-safe; one instance for the process.
class FontRegistry : public QObject {
  Q_OBJECT
 public:
  static FontRegistry& instance();

  // Adds the faces of a font file. False when fontconfig cannot read it.
  bool registerFile(const QString& path);
  // Removes a file this process registered. False when it was not registered.
  bool unregisterFile(const QString& path);
  QStringList registeredFiles() const;

 signals:
  // Emitted on the thread that changed the registered fonts, after the change; connect with
  // a queued connection to hear it on another thread.
  void registeredFontsChanged();

 private:
  FontRegistry() = default;
};

}  // namespace lumivane
