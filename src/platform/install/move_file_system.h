#pragma once

#include <QString>
#include <QStringList>

namespace lumivane {

// The file operations that moving the application into ~/Applications needs; tests replace them.
// Every failing operation throws InstallError. Safe from any thread.
class MoveFileSystem {
 public:
  virtual ~MoveFileSystem() = default;

  // The user's applications folder, made when missing.
  virtual QString applicationsDirectory() = 0;
  // The AppDirs directly inside the download folder ("*.AppDir", hidden ones skipped); empty
  // on any failure.
  virtual QStringList downloadedApplications() = 0;
  // Whether anything is at `path` (a link counts, wherever it points).
  virtual bool fileExists(const QString& path) = 0;
  // Copies the tree `from` as `to`, which must not exist.
  virtual void copyItem(const QString& from, const QString& to) = 0;
  // Moves `from` to `to`, which must not exist.
  virtual void moveItem(const QString& from, const QString& to) = 0;
  virtual void removeItem(const QString& path) = 0;
  virtual void trashItem(const QString& path) = 0;
  // Puts `withItem` at `destination` in place of what is there, and removes the replaced tree.
  virtual void replaceItem(const QString& destination, const QString& withItem) = 0;
};

// Over the real file system: trees are copied with their links as links and their permission
// bits; the trash is the desktop's ($XDG_DATA_HOME/Trash); a replacement exchanges the two trees
// in one step (so the destination is never missing) and then removes the replaced one.
class DefaultMoveFileSystem final : public MoveFileSystem {
 public:
  QString applicationsDirectory() override;
  QStringList downloadedApplications() override;
  bool fileExists(const QString& path) override;
  void copyItem(const QString& from, const QString& to) override;
  void moveItem(const QString& from, const QString& to) override;
  void removeItem(const QString& path) override;
  void trashItem(const QString& path) override;
  void replaceItem(const QString& destination, const QString& withItem) override;
};

}  // namespace lumivane
