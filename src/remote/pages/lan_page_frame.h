#pragma once

#include <QString>

#include <optional>

namespace lumivane {

// Where a LAN page's texts come from: the application's own language (the remote control
// page), or the language one request asked for (the audience page).
struct PageTextSource {
  std::optional<QString> language;  // none: the application's language

  static PageTextSource application() { return {}; }
  static PageTextSource inLanguage(const QString& language) { return {language}; }

  // The translation of `source` (looked up without a translator comment), or `source` itself.
  QString text(const char* context, const char* source) const;
};

// The head of a page document, up to and including the opening body tag: the doctype, the root
// element (lang = `language`, written bare since it is always a bundle language of letters and
// "-"; dir "rtl" when asked; Pico's dark theme), the charset and viewport metas, the title and
// the stylesheet.
QString pageDocumentStart(const QString& language, bool rightToLeft, const QString& title);
// The note a page script shows beside a form whose post the sign refused (hidden until then), the
// page script, then the end of the body and of the document.
QString pageDocumentEnd(const char* script, const PageTextSource& texts);

// The hidden field a comment post names its return page with.
QString returnFieldHTML(const QString& returnPath);
// The hidden field that keeps the page language across a native post.
QString langFieldHTML(const QString& language);

// The comment form both pages share: posts "c" to "/comment", with the hidden return and
// language fields when given. The field holds at most 20 characters as the browser counts
// them; with `autofocus` it takes the focus and offers "send" on the on-screen keyboard.
QString commentFormHTML(const std::optional<QString>& returnPath, const PageTextSource& texts,
                        const std::optional<QString>& language, bool autofocus);

}  // namespace lumivane
