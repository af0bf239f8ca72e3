#include "drawing/discussion_page.h"

#include "drawing/export.h"
#include "drawing/page.h"
#include "drawing/words.h"

#include <QPagedPaintDevice>
#include <QRegularExpression>

namespace talvenor
{

namespace
{

// A run of blanks, or of ends of line, printed as one space; none at either end.
QString printedLine(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n\\r\\f]+"));
    return QString(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

} // namespace

QString discussionTitle()
{
    return QString::fromStdString(words::discussionTitle());
}

QString discussionQuestion()
{
    return QString::fromStdString(words::discussionQuestion());
}

bool printDiscussion(QPagedPaintDevice &device, const Discussion &discussion,
                     const QStringList &equations)
{
    Document::Setup setup;
    setup.margin = 23;
    setup.numbered = true;
    Document document(device, setup);
    if (!document.begin())
        return false;
    // In the device's pixels, the fonts in points: the text in 11, the heading half as large
    // again; 9 points between paragraphs, the equations and the lines under a heading set in
    // by 8.
    const double perPoint = device.logicalDpiY() / 72.0;
    const double gap = 9 * perPoint, indent = 8 * perPoint;
    QFont text(QStringLiteral("Arial"));
    text.setPointSizeF(11);
    QFont bold = text;
    bold.setBold(true);
    QFont heading = bold;
    heading.setPointSizeF(16.5);

    document.add(
        Block::text(discussionTitle(), {heading, Qt::AlignHCenter | Qt::AlignTop, 0, gap}));
    document.add(Block::text(discussionQuestion(), {text, Qt::AlignLeft | Qt::AlignTop, 0, gap}));
    for (int k = 0; k < equations.size(); ++k)
        document.add(
            Block::text(printedLine(equations[k]), {text, Qt::AlignLeft | Qt::AlignTop, 0,
                                                    k + 1 == equations.size() ? gap : 0, indent}));
    for (const DiscussionLine &line : discussion.lines) {
        const bool head = line.level == 0;
        document.add(Block::text(
            printedLine(QString::fromStdString(line.text)),
            {head ? bold : text, Qt::AlignLeft | Qt::AlignTop, 0, gap, head ? 0 : indent}));
    }
    return document.end();
}

} // namespace talvenor
