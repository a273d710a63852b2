#pragma once

namespace lumivane {

// Raises the process's soft limit on open descriptors to its hard limit, so that the LAN
// remote's connections, fonts, GPU objects and windows share the most the system allows.
// Returns the soft limit in force afterwards (unchanged when it cannot be raised).
long raiseDescriptorLimit();

}  // namespace lumivane
