/*
 * Makes the exceptions for a failed move: each static function pairs a kind with a finished
 * sentence, and the private constructor keeps that sentence both as a QString and as UTF-8.
 */
#include "app/move_error.h"

namespace lumivane {

// utf8_ is converted from description_, not from the moved-from parameter, so description_ must
// stay declared before it. Storing the bytes keeps the pointer from what() valid as long as the
// exception is unchanged.
MoveError::MoveError(Kind kind, QString description)
    : kind_(kind), description_(std::move(description)), utf8_(description_.toStdString()) {}

MoveError MoveError::destinationIsNotOlder(const QString& installed, const QString& current) {
  return {Kind::destinationIsNotOlder, QStringLiteral("The installed copy (") + installed +
                                           QStringLiteral(") is not older than this one (") + current +
                                           QStringLiteral(").")};
}

MoveError MoveError::invalidBundle(const QString& bundle) {
  return {Kind::invalidBundle,
          QStringLiteral("The app bundle at ") + bundle + QStringLiteral(" is missing identity information.")};
}

// Without an `actual` the sentence reads "The system launched nothing instead of" and the expected
// name.
MoveError MoveError::unexpectedLaunchedApplication(const QString& expected, const std::optional<QString>& actual) {
  return {Kind::unexpectedLaunchedApplication, QStringLiteral("The system launched ") +
                                                   actual.value_or(QStringLiteral("nothing")) +
                                                   QStringLiteral(" instead of ") + expected + QStringLiteral(".")};
}

// The status is written in decimal, so 3 ends the sentence with "(3).".
MoveError MoveError::signatureInvalid(const QString& bundle, std::int32_t status) {
  return {Kind::signatureInvalid, QStringLiteral("Code signature invalid at ") + bundle + QStringLiteral(" (") +
                                      QString::number(status) + QStringLiteral(").")};
}

MoveError MoveError::destinationConflict(const QString& destination) {
  return {Kind::destinationConflict,
          QStringLiteral("Something else already occupies ") + destination + QStringLiteral(".")};
}

}  // namespace lumivane
