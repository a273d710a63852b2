#pragma once

#include <QByteArray>

namespace lumivane {

class Defaults;

// A stored user list that cannot be read starts empty, and the next change rewrites it with
// the (shorter) current list. Its bytes are copied aside first, beside the settings file as
// "<asideName>.corrupt-<UTC time>", so that a list written by a newer build or damaged on disk
// is still there to recover.
void keepUnreadableListAside(const Defaults& defaults, const char* asideName, const QByteArray& bytes);

}  // namespace lumivane
