#pragma once

#include <stdexcept>
#include <string>

namespace lumivane {

// Thrown by the JSON decoders of stored and received records. Readers of stored sign
// data catch it and drop the whole record.
class DecodingError : public std::runtime_error {
 public:
  enum class Kind { typeMismatch, keyNotFound, valueNotFound, dataCorrupted };

  DecodingError(Kind kind, std::string description) : std::runtime_error(description), kind_(kind) {}

  static DecodingError typeMismatch(std::string d) { return {Kind::typeMismatch, std::move(d)}; }
  static DecodingError keyNotFound(const std::string& key) {
    return {Kind::keyNotFound, "No value for key \"" + key + "\""};
  }
  static DecodingError valueNotFound(std::string d) { return {Kind::valueNotFound, std::move(d)}; }
  static DecodingError dataCorrupted(std::string d) { return {Kind::dataCorrupted, std::move(d)}; }

  Kind kind() const { return kind_; }
  std::string description() const { return what(); }

 private:
  Kind kind_;
};

}  // namespace lumivane
