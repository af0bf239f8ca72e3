#pragma once
// The dialogs through which a drawing leaves the program, the same for every window that
// shows or prints one: where to save an image, and which printer to print on. They only
// choose; the files and the pages are made in drawing (export.h, page.h).

#include "drawing/alerts.h"
#include "drawing/export.h"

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

// Sets the printer up for a document (printed to a file, it goes to the documents folder, else
// the home folder, under `fileName`) and asks for it in a dialog titled `title`. Returns false
// when cancelled.
bool askPrinter(QWidget *parent, QPrinter &printer, const QString &fileName, const QString &title);

// Writes an image's file whole (app/files.h), or says in a message where it could not be saved
// and why. Returns whether it was saved.
bool saveImageFile(const FigureFile &file, Alerts &alerts);

} // namespace talvenor
