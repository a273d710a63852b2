#pragma once

#include <functional>

namespace lumivane {

// Answers true once the result of a long text operation is no longer wanted (a newer request
// is pending). Called on the working thread, possibly several times per operation; an empty
// function never cancels.
using CancellationCheck = std::function<bool()>;

inline bool isCancelledBy(const CancellationCheck& check) { return check && check(); }

}  // namespace lumivane
