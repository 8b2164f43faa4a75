/*
 * Keeps two lists for the whole process: the dialog requests seen and the answers waiting for
 * them. The installed handler appends each request to the first and takes its answer from the
 * front of the second. Both outlast a single test, so clearRecorded() is what separates one test
 * from the next.
 */
#include "support/recorder.h"

#include <vector>

namespace kelvaratest {
namespace {
std::vector<kit::DialogRequest>& store() {
    static std::vector<kit::DialogRequest> s;
    return s;
}
std::deque<kit::DialogAnswer>& answers() {
    static std::deque<kit::DialogAnswer> a;
    return a;
}
}  // namespace

void installRecorder() {
    kit::setDialogHandler([](const kit::DialogRequest& request) {
        store().push_back(request);
        if (!answers().empty()) {
            kit::DialogAnswer a = answers().front();
            answers().pop_front();
            return a;
        }
        kit::DialogAnswer a;
        // With no answer queued, printing and page setup are declined and other requests accepted.
        a.accepted = request.type != kit::DialogRequest::Type::Print &&
                     request.type != kit::DialogRequest::Type::PageSetup;
        return a;
    });
}

QStringList messages() {
    QStringList out;
    for (const auto& r : store())
        if (r.type == kit::DialogRequest::Type::Message ||
            r.type == kit::DialogRequest::Type::Question)
            out << r.text;
    return out;
}

// A reference to the live list: it grows with later dialogs and is emptied by clearRecorded().
const std::vector<kit::DialogRequest>& requests() {
    return store();
}

void clearRecorded() {
    store().clear();
    answers().clear();
}

void queueAnswer(const kit::DialogAnswer& answer) {
    answers().push_back(answer);
}

}  // namespace kelvaratest
