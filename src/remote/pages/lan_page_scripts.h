#pragma once

namespace lumivane {

// The inline scripts of the LAN pages. Both send form posts in the background and fall back to
// a native submission when the network fails, so every form also works without script. A post the
// sign refuses keeps what was typed and shows the refusal note beside its form.

// The remote control page: refreshes the live image every second, shows one panel per tab (the
// tab lives in the address's fragment), and after each post, refused or not, fetches "/" again
// and swaps in its main element, so every control shows the sign as it is, keeping the tab and a
// half-typed message (unless a post that went through rewrote the message).
// When only that fetch fails, the page is loaded anew instead: a post that went through is never
// sent again, so a comment or a countdown start does not happen twice.
extern const char kRemotePageScript[];

// The audience page: posts comments and chips in the background and refocuses the comment field
// afterwards, so a phone's keyboard stays up, emptying it once the comment went through; the
// language picker submits natively.
extern const char kAudiencePageScript[];

}  // namespace lumivane
