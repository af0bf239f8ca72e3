#pragma once
// The compact notation of a system in the tests: the four numbers of each plane, rows
// separated by a "/" standing between blanks (so that "1/3" is one number), a "_" for a box
// left empty: "1 1 1 6 / 1 -1 1 2 / 2 1 -1 1". Rows or numbers left out are empty boxes.

#include "numbers/lire.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <string>

// The texts of the twelve boxes.
inline QStringList boxesOf(const QString &system)
{
    QStringList boxes;
    static const QRegularExpression separator(QStringLiteral("(?:^|\\s)/(?:\\s|$)"));
    const QStringList rows = system.split(separator);
    for (const QString &row : rows) {
        QStringList numbers =
            row.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        while (numbers.size() < 4)
            numbers << QStringLiteral("_");
        for (const QString &number : numbers)
            boxes << (number == QLatin1String("_") ? QString() : number);
    }
    while (boxes.size() < 12)
        boxes << QString();
    return boxes;
}

inline QStringList boxesOf(const char *system)
{
    return boxesOf(QString::fromUtf8(system));
}

// The twelve boxes read as the windows read them.
inline talvenor::TypedBoxes typedOf(const char *system)
{
    const QStringList boxes = boxesOf(system);
    talvenor::BoxTexts texts;
    for (int i = 0; i < 12; ++i)
        texts[i] = boxes[i].toStdString();
    return talvenor::readBoxes(texts);
}
