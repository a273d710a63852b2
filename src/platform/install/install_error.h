#pragma once

#include <QString>

#include <stdexcept>

namespace lumivane {

// A step of installing that the system refused, in the system's words.
class InstallError : public std::runtime_error {
 public:
  explicit InstallError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace lumivane
