#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace lumivane {

// One HTTP request to the LAN server, parsed once from its text; the server judges and
// routes this value and never reads the text again.
struct LANRequest {
  QString method;  // "GET", "POST", ...
  QString path;    // the target up to its first "?"
  QString query;   // the target after its first "?", still form-encoded ("" without one)
  // Each header line's name, lower-cased, and its value trimmed of spaces and tabs, in order.
  // A line without ":" or whose name ends in white space is no header.
  std::vector<std::pair<QString, QString>> headers;
  QString body;  // everything after the blank line that ends the head

  // The first value of the header `name` (any case).
  std::optional<QString> header(const QString& name) const;

  // Whether a form post must be refused as coming from another site: a Sec-Fetch-Site other
  // than "same-origin" or "none", or else an Origin that differs from "http://" + Host.
  bool isCrossSite() const;

  // The password of a Basic Authorization header (everything after the first ":" of the decoded
  // text; the user name is ignored).
  std::optional<QString> basicAuthPassword() const;
};

// The request in `text`; nothing when its request line lacks a method or a target, which the
// server answers as a bad request. A text without the blank line is all head.
std::optional<LANRequest> parseLANRequest(const QString& text);

}  // namespace lumivane
