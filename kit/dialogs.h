#pragma once
// The one seam for every modal message box, modal window, file dialog and print
// dialog. The program goes through it; tests replace it so that nothing blocks
// (record the text, answer as told).

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace kit {

struct DialogRequest {
    enum class Type { Message, Question, OpenFile, SaveFile, Modal, PageSetup, Print } type;
    QString text;               // the message, the dialog's caption, or the modal window's name
    QString directory;          // file dialogs: where they start
    QStringList buttons;        // Question: the captions offered
    QWidget* window = nullptr;  // Modal: the window shown
    // Save dialogs: the prompt over the name field and the proposed file name.
    QString prompt{};
    QString fileName{};
    // Page setup and print dialogs: the printer they set up (a test may choose PDF
    // output, the page range and the copies on it before answering).
    QPrinter* printer = nullptr;
};

// The answer: for Message/Modal nothing; for Question the index of the chosen
// button; for file dialogs the path (empty = cancelled); for Print/PageSetup
// accepted or not.
struct DialogAnswer {
    int button = 0;
    QString path;
    bool accepted = true;
};

using DialogHandler = std::function<DialogAnswer(const DialogRequest&)>;

// Replaces the seam (tests); an empty handler restores the real dialogs.
void setDialogHandler(DialogHandler handler);

// A modal message box with the text and an OK button.
void message(const QString& text, QWidget* parent = nullptr);
// A modal question; returns the index of the chosen button.
int ask(const QString& text, const QStringList& buttons, QWidget* parent = nullptr);
// File dialogs; an empty path means cancelled.
QString openFile(const QString& caption, const QString& directory = {}, QWidget* parent = nullptr);
QString saveFile(const QString& caption, const QString& directory = {}, QWidget* parent = nullptr);
// Shows a window modally and returns when it is closed or hidden.
void showModal(QWidget* window);
// Page setup and print dialogs: accepted or not (real ones are run by the caller
// through `realDialog` when the seam is not replaced).
bool printDialog(const QString& caption, const std::function<bool()>& realDialog);

// A save dialog with its title, the prompt over the name field and a proposed file
// name, starting in `directory`; an empty path means cancelled.
QString saveFile(const QString& title, const QString& prompt, const QString& fileName,
                 const QString& directory, QWidget* parent = nullptr);
// The page-setup and print dialogs for a printer: accepted or not. The printer
// keeps what the user chose (page, range, copies).
bool pageSetup(QPrinter* printer, QWidget* parent = nullptr);
bool print(QPrinter* printer, QWidget* parent = nullptr);

}  // namespace kit
