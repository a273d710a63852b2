/*
 * Joins an embedded CSS file and a table of page rules into one text and hands that same text to
 * each caller. The rules select by class names such as "optgrid", "seg" and "sendrow", which the
 * page builders write as plain strings, so a rename has to happen on both sides. Colours such as
 * `--pico-muted-color` resolve only because Pico's text is part of the same stylesheet. From 880
 * px the stage is a fixed column and main.container's left margin repeats its width, min(42%,
 * 600px): 420 px in a 1000 px window, 600 px in a 1600 px one. Changing one of the two alone makes
 * them overlap or drift apart.
 */
#include "remote/pages/lan_page_stylesheet.h"

#include <QFile>

namespace lumivane {
namespace {

// The pages' own rules, after Pico's so they win at equal specificity. Narrow windows stack the
// stage (live image, tab rail) above the panels; wide ones pin it as a left column.
constexpr char kPageRules[] =
    ".frame-img{width:100%;border-radius:var(--pico-border-radius);image-rendering:pixelated;background:#000}"
    ".optgrid{display:grid;grid-template-columns:repeat(auto-fill,minmax(6.75rem,1fr));gap:.45rem}"
    ".optgrid button{display:flex;align-items:center;justify-content:center;text-align:center;height:100%;"
    "padding:.55rem .5rem;font-size:.85rem;margin:0;white-space:pre-line;line-height:1.35}"
    ".seg{display:flex;gap:.4rem;flex-wrap:wrap;align-items:center}"
    ".seg button{padding:.45rem .8rem;font-size:.85rem;margin:0}"
    ".seg form{margin:0}"
    ".optgrid form{margin:0}"
    "main h2{font-size:1rem;margin:.9rem 0 .45rem;color:var(--pico-muted-color)}"
    "textarea{font-size:1rem}"
    ".sendrow{display:flex;gap:.5rem;align-items:flex-start}"
    ".sendrow textarea{flex:1;min-width:0;margin:0}"
    ".sendrow input[type=text]{flex:1;min-width:0;margin:0}"
    ".sendrow button{flex:0 0 auto;margin:0;white-space:nowrap}"
    ".hint{font-size:.8rem;color:var(--pico-muted-color);margin:.3rem 0 0}"
    ".notsent{color:var(--pico-del-color)}"
    "label.sw{display:inline-flex;gap:.35rem;align-items:center;margin:0;font-size:.85rem}"
    "html,body{height:100%}"
    "body{display:flex;flex-direction:column;margin:0}"
    ".stage{position:sticky;top:0;z-index:20;background:var(--pico-background-color);padding:.45rem .6rem .5rem;"
    "box-shadow:0 1px 0 rgba(255,255,255,.06)}"
    ".stage .frame-img{display:block;max-height:32vh;object-fit:contain}"
    ".brand{display:block;font-size:.72rem;color:var(--pico-muted-color);letter-spacing:.06em;margin-bottom:.35rem}"
    ".audiencebar{display:flex;justify-content:space-between;align-items:center;gap:.6rem}"
    ".brandmark{display:flex;align-items:center;gap:.55rem}"
    ".brandmark img{width:30px;height:30px;border-radius:7px}"
    ".brandmark strong{font-size:1.05rem;letter-spacing:.02em}"
    ".langpick{margin:0}"
    ".langpick select{width:auto;min-width:0;max-width:44vw;margin:0;padding:.2rem .5rem;font-size:.8rem;height:auto}"
    ".langpick button{width:auto;margin:0;padding:.25rem .6rem;font-size:.8rem}"
    ".sitefoot{display:flex;justify-content:space-between;align-items:center;gap:.6rem;margin:0 .1rem;"
    "padding:.4rem 0 0;font-size:.72rem;color:var(--pico-muted-color)}"
    ".sitefoot a{color:var(--pico-muted-color)}"
    ".presetrow{display:flex;flex-wrap:wrap;gap:.45rem;margin:.2rem 0 .9rem}"
    ".presetrow .chip{width:auto;margin:0;padding:.35rem .7rem;font-size:1rem;background:transparent;"
    "color:var(--pico-color);border:1px solid var(--pico-form-element-border-color);border-radius:999px;"
    "box-shadow:none;line-height:1.2}"
    ".presetrow .chip:active{background:var(--pico-primary);border-color:var(--pico-primary);"
    "color:var(--pico-primary-inverse)}"
    ".tabs{display:flex;gap:.3rem;padding-top:.5rem;overflow-x:auto;scrollbar-width:none}"
    ".tabs::-webkit-scrollbar{display:none}"
    ".tabs button{flex:1 1 0;margin:0;padding:.5rem .25rem;font-size:.8rem;white-space:nowrap;min-width:0;"
    "overflow:hidden;text-overflow:ellipsis;background:transparent;border-color:var(--pico-form-element-border-color);"
    "color:var(--pico-color);box-shadow:none}"
    ".tabs button.active{background:var(--pico-primary);border-color:var(--pico-primary);"
    "color:var(--pico-primary-inverse)}"
    "main.container{flex:1;padding:.7rem .7rem calc(2.5rem + env(safe-area-inset-bottom))}"
    "main article[hidden]{display:none}"
    "main article{margin:0 0 .8rem;padding:.9rem .9rem .95rem}"
    "main article h2:first-child{margin-top:.1rem}"
    "@media (min-width:880px){"
    ".stage{position:fixed;inset:0 auto 0 0;width:min(42%,600px);display:flex;flex-direction:column;"
    "justify-content:center;padding:1.6rem 1.4rem;box-shadow:1px 0 0 rgba(255,255,255,.07)}"
    ".stage .frame-img{max-height:64vh;flex:0 1 auto;min-height:0}"
    ".brand{margin-bottom:.7rem}"
    ".tabs{flex-direction:column;align-items:stretch}"
    ".tabs button{flex:0 0 auto;font-size:.9rem;padding:.6rem .8rem;text-align:left}"
    // The width left beside the column, not the window's whole width (which the container would
    // otherwise keep and push past the window's right edge until the window is about 1,300 px wide).
    "main.container{margin-left:min(42%,600px);width:auto;max-width:680px;padding:1.4rem 1.6rem 3rem}"
    "}";

// Called from the static in lanPageStylesheet alone, so the file is read once per process. Were
// the resource not to open, the result would be the page rules by themselves, and pages would
// still be served.
QString buildStylesheet() {
  // The ":/" prefix makes QFile read from the Qt resources, so no CSS file has to lie beside the
  // program. The file is closed when `pico` goes out of scope.
  QFile pico(QStringLiteral(":/remote/pico.min.css"));
  // The resource is linked into this library, so opening it cannot fail in a working build.
  const QString picoText = pico.open(QIODevice::ReadOnly) ? QString::fromUtf8(pico.readAll()) : QString();
  // Nothing is put between the two parts, so the first page rule depends on Pico's text ending
  // with a complete rule.
  return picoText + QString::fromUtf8(kPageRules);
}

}  // namespace

// Returns a reference to the shared string, which lives until static objects are destroyed at
// exit. Callers copy it into their own page, as pageDocumentStart does by appending it.
const QString& lanPageStylesheet() {
  // A local static is initialised on the first call, and concurrent first callers wait for it to
  // finish. A namespace-level object could be built before the resources are registered, since
  // that too happens during static initialisation.
  static const QString stylesheet = buildStylesheet();
  return stylesheet;
}

}  // namespace lumivane
