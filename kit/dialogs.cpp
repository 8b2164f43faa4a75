/*
 * Runs message boxes, file, page-setup and print dialogs and modal windows, or hands them to an
 * installed handler. Each dialog function first checks seam(): with a handler set it packs a
 * DialogRequest, and the field of the reply that suits the call becomes the result; otherwise the
 * real dialog runs and blocks until it is answered. The handler is one process-wide object, so
 * replacing it affects later calls from anywhere.
 */
#include "kit/dialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

namespace kit {
namespace {

// Built at first use and returned by reference, so setDialogHandler can assign to it.
DialogHandler& seam() {
    static DialogHandler h;
    return h;
}

// May still be null when no window of the program is active; the dialog then has no parent.
QWidget* parentFor(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

}  // namespace

void setDialogHandler(DialogHandler handler) {
    seam() = std::move(handler);
}

void message(const QString& text, QWidget* parent) {
    if (seam()) {
        seam()({DialogRequest::Type::Message, text, {}, {}, nullptr});
        return;
    }
    QMessageBox box(parentFor(parent));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

int ask(const QString& text, const QStringList& buttons, QWidget* parent) {
    if (seam())
        return seam()({DialogRequest::Type::Question, text, {}, buttons, nullptr}).button;
    QMessageBox box(parentFor(parent));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> made;
    for (const QString& b : buttons)
        made << box.addButton(b, QMessageBox::AcceptRole);
    box.exec();
    // The position in `made` is the caption's position in `buttons`. The result is -1 when the
    // clicked button is not in the list, as with no captions at all, where Qt adds an OK of its
    // own.
    return static_cast<int>(made.indexOf(box.clickedButton()));
}

QString openFile(const QString& caption, const QString& directory, QWidget* parent) {
    if (seam())
        return seam()({DialogRequest::Type::OpenFile, caption, directory, {}, nullptr}).path;
    return QFileDialog::getOpenFileName(parentFor(parent), caption, directory);
}

QString saveFile(const QString& caption, const QString& directory, QWidget* parent) {
    if (seam())
        return seam()({DialogRequest::Type::SaveFile, caption, directory, {}, nullptr}).path;
    return QFileDialog::getSaveFileName(parentFor(parent), caption, directory);
}

void showModal(QWidget* window) {
    if (seam()) {
        // Shown without modality and without waiting: the call returns as soon as the handler
        // does.
        window->show();
        seam()({DialogRequest::Type::Modal, window->objectName(), {}, {}, window});
        return;
    }
    // The window may be deleted while its events run, so the loop tests a guarded pointer.
    QPointer<QWidget> w(window);
    // Set before show(), since a change on a visible window has no effect until it is shown again.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    // Ends when the window is hidden or destroyed.
    while (w && w->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

bool printDialog(const QString& caption, const std::function<bool()>& realDialog) {
    if (seam())
        return seam()({DialogRequest::Type::Print, caption, {}, {}, nullptr}).accepted;
    return realDialog();
}

QString saveFile(const QString& title, const QString& prompt, const QString& fileName,
                 const QString& directory, QWidget* parent) {
    if (seam()) {
        // The braces fill the first five members in their declared order; the prompt and file name
        // come after them.
        DialogRequest r{DialogRequest::Type::SaveFile, title, directory, {}, nullptr};
        r.prompt = prompt;
        r.fileName = fileName;
        return seam()(r).path;
    }
    QFileDialog dialog(parentFor(parent), title, directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::FileName, prompt);
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool pageSetup(QPrinter* printer, QWidget* parent) {
    if (seam()) {
        DialogRequest r{DialogRequest::Type::PageSetup, {}, {}, {}, nullptr};
        r.printer = printer;
        return seam()(r).accepted;
    }
    QPageSetupDialog dialog(printer, parentFor(parent));
    return dialog.exec() == QDialog::Accepted;
}

bool print(QPrinter* printer, QWidget* parent) {
    if (seam()) {
        DialogRequest r{DialogRequest::Type::Print, {}, {}, {}, nullptr};
        r.printer = printer;
        return seam()(r).accepted;
    }
    QPrintDialog dialog(printer, parentFor(parent));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kit
