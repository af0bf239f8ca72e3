#pragma once
// Expected messages are written here with plain spaces. The program holds « and » to what they
// quote with no-break spaces, and makes the blanks inside no-break too, so that no line break
// falls inside the quotation marks: this writes an expected message that way.

#include <QString>

inline QString noBreakInQuotes(QString text)
{
    bool inside = false;
    for (QChar &c : text) {
        if (c == QChar(0xab))
            inside = true;
        else if (c == QChar(0xbb))
            inside = false;
        else if (inside && c == QLatin1Char(' '))
            c = QChar(0xa0);
    }
    return text;
}
