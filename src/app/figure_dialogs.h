#pragma once
// The dialogs through which a drawing leaves the program, the same for every window that
// shows one: where to save an image, and which printer to print on. They only choose; the
// files and the page are made in drawing/export.

#include <QString>

class QPrinter;
class QWidget;

namespace talvenor
{

// Asks where to save an image: PNG, JPEG or SVG, a name typed without an ending taking that of
// the kind chosen. The dialog opens in `folder`, or the first time (empty) in the pictures
// folder, else the home folder; `folder` then keeps the folder chosen. Returns the path, or
// an empty text when the dialog was cancelled.
QString askImagePath(QWidget *parent, QString &folder);

// Sets the printer up for a figure (printed to a file, it goes to the documents folder, else
// the home folder, as talvenor-figure.pdf) and asks for it. Returns false when cancelled.
bool askPrinter(QWidget *parent, QPrinter &printer);

// The message that tells an image could not be saved: where, and why (app/files.h).
QString imageNotSaved(const QString &path, const QString &why);

} // namespace talvenor
