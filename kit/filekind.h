#pragma once
// What stands at a path the program reads or writes a file at. Saving puts a new
// file in place of the old one (or writes through a link to it), and reading waits
// for the end of the file: both are sound only for a regular file, a link (or chain
// of links) that ends at one, or nothing at all.

#include <QString>

namespace kit {

// Why `path` is no place for a regular file, as the end of a sentence naming the
// file: "it is a folder", "it is not a regular file" (a FIFO, socket or device, or a
// link to one), "it is a link to "...", which does not exist", "it is a link that
// leads round in a loop". Empty when nothing is there (not even a link), or when it
// is a regular file or leads to one.
QString whyNotARegularFile(const QString& path);

}  // namespace kit
