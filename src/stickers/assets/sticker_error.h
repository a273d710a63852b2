#pragma once

#include <stdexcept>
#include <string>

namespace lumivane {

// The fault of a sticker reader or of sticker validation, with a stable dotted code naming its
// place ("paint.solid.color", "palette.slot.name"). Codes are identifiers, not texts for people.
class StickerError : public std::runtime_error {
 public:
  enum class Kind {
    invalid,      // the data is malformed or out of bounds
    unsupported,  // the data uses what this reader does not know: a key, a kind, a newer version
  };

  static StickerError invalid(std::string code) { return {Kind::invalid, std::move(code)}; }
  static StickerError unsupported(std::string code) { return {Kind::unsupported, std::move(code)}; }

  Kind kind() const { return kind_; }
  const std::string& code() const { return code_; }

 private:
  StickerError(Kind kind, std::string code)
      : std::runtime_error((kind == Kind::invalid ? "invalid sticker data: " : "unsupported sticker data: ") + code),
        kind_(kind),
        code_(std::move(code)) {}

  Kind kind_;
  std::string code_;
};

}  // namespace lumivane
