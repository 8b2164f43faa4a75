#pragma once
// Optional parts of the platform (HTTP, sound) live in modules loaded on first
// use, so that start-up never pays for loading the network and audio libraries.

#include <QFunctionPointer>
#include <QString>

namespace kit {

// The function `symbol` of module `name` (kelvara_net, kelvara_sound), loading the
// module once; nullptr when the module or the function cannot be found.
QFunctionPointer moduleFunction(const QString& name, const char* symbol);

}  // namespace kit
