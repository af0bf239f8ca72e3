#pragma once
// The discussion of a family in m printed as a teacher writes the answer: the program's
// heading, the question with the equations of the family, then the lines of the discussion
// (analysis/discussion.h), each on its own, those under a heading indented, going on to the
// next page when a page is full; each page numbered.

#include "analysis/discussion.h"

#include <QString>
#include <QStringList>

class QPagedPaintDevice;

namespace talvenor
{

// The heading of the printed discussion, also the document's title: "TALVENOR — Discussion
// suivant m".
QString discussionTitle();

// The question the discussion answers, over the equations of the family.
QString discussionQuestion();

// Prints the discussion of the family whose equations are given ("P1 :  x + m y + z = 1"),
// blanks written once as a printed line has them. False when the device cannot start or
// finish the document.
bool printDiscussion(QPagedPaintDevice &device, const Discussion &discussion,
                     const QStringList &equations);

} // namespace talvenor
