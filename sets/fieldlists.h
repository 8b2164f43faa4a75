#pragma once
// The fixed name lists of each set window's text fields: what Clear all Fields
// empties and then gives back its constant, and which fields the window's field
// edit methods (cut, copy, paste, clear) walk. Every list keeps its own order; the
// order decides which handlers run when (Clear all) and which field wins (edit
// methods).

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace sets {

// A constants field and the text its form gives it.
using Restore = std::pair<QString, QString>;

// The lists of the window's field edit methods.
struct EditLists {
    QStringList cut, copy, paste, clear;
};

struct FieldLists {
    QStringList emptying;           // emptied in this order
    std::vector<Restore> restores;  // written after the whole emptying list
    EditLists edit;
};

// Space-separated names as a list, in order.
QStringList nameList(const char* names);

namespace one {
const FieldLists& fieldLists();
}
namespace two {
const FieldLists& fieldLists();
}
namespace three {
const FieldLists& fieldLists();
}

}  // namespace sets
