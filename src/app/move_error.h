#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace lumivane {

// Why moving the application into ~/Applications failed. The descriptions are plain text, not
// translated: they name paths and versions for whoever has to sort the folders out.
class MoveError : public std::exception {
 public:
  enum class Kind {
    destinationIsNotOlder,
    invalidBundle,
    unexpectedLaunchedApplication,
    signatureInvalid,
    destinationConflict
  };

  static MoveError destinationIsNotOlder(const QString& installed, const QString& current);
  static MoveError invalidBundle(const QString& bundle);
  static MoveError unexpectedLaunchedApplication(const QString& expected, const std::optional<QString>& actual);
  // `status`: the CopyCheckStatus number of the failed check of the copy against its source.
  static MoveError signatureInvalid(const QString& bundle, std::int32_t status);
  static MoveError destinationConflict(const QString& destination);

  Kind kind() const { return kind_; }
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  MoveError(Kind kind, QString description);

  Kind kind_;
  QString description_;
  std::string utf8_;
};

}  // namespace lumivane
