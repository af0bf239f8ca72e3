#pragma once
// The program speaks French: Qt's own dialogs and standard buttons ("Annuler", "Enregistrer",
// the file and print dialogs) are put in French whatever the system's language, from the
// translations that Qt ships (Debian's qt6-translations-l10n).

class QCoreApplication;

namespace talvenor
{

// Installs Qt's French translations into the application. Returns false when they cannot be
// found; the dialogs then stay in English and the program works all the same.
bool installQtFrench(QCoreApplication &app);

} // namespace talvenor
