#include "kit/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>

namespace kit {
namespace {

QStringList moduleFolders() {
    const QString app = QCoreApplication::applicationDirPath();
    // Beside the program, beside a test or benchmark folder, or where the build put them.
    return {QDir(app).filePath(QStringLiteral("modules")),
            QDir(app).filePath(QStringLiteral("../modules")), QStringLiteral(KELVARA_MODULE_DIR)};
}

}  // namespace

QFunctionPointer moduleFunction(const QString& name, const char* symbol) {
    // Loaded modules stay for the program's life. The table is never destroyed:
    // tearing it down at exit would drop the only references to the libraries.
    static auto* loaded = new QHash<QString, QLibrary*>;
    QLibrary*& library = (*loaded)[name];
    if (!library) {
        for (const QString& folder : moduleFolders()) {
            auto* candidate = new QLibrary(QDir(folder).filePath(name));
            if (candidate->load()) {
                library = candidate;
                break;
            }
            delete candidate;
        }
        if (!library) {
            qWarning("kit: module %s not found", qPrintable(name));
            library = new QLibrary;  // remembered as missing: not searched again
        }
    }
    return library->isLoaded() ? library->resolve(symbol) : nullptr;
}

}  // namespace kit
