#pragma once

#include <QString>

#include <map>

namespace lumivane {

// The fields of a URL-encoded form (a request body or the part of a target after "?"), by
// name. A later field of the same name replaces an earlier one: the remote page's switches
// post a hidden "0" before the checkbox's "1".
using FormFields = std::map<QString, QString>;

// Decodes one key or value of a form: every "+" becomes a space, then percent escapes are
// decoded. When the escapes do not decode (a "%" without two hexadecimal digits, or bytes that
// are not UTF-8) the text is kept exactly as given, plus signs included.
QString decodeFormComponent(const QString& text);

// Splits `text` at "&" (empty pieces dropped); a piece without "=" is skipped, otherwise the
// text before the first "=" is the key (possibly empty) and the rest the value. Never fails.
FormFields parseFormEncoded(const QString& text);

}  // namespace lumivane
