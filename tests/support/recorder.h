#pragma once
// Records every request that goes through the dialog seam and answers it as the
// test says (by default: OK, first button, cancelled file dialogs).

#include <QStringList>

#include <deque>

#include "kit/dialogs.h"

namespace kelvaratest {

void installRecorder();
// Texts of the message boxes and questions shown since the last clear.
QStringList messages();
// Every request since the last clear.
const std::vector<kit::DialogRequest>& requests();
void clearRecorded();
// Queues answers for the next requests (taken in order; default answer after).
void queueAnswer(const kit::DialogAnswer& answer);

}  // namespace kelvaratest
