#pragma once
// A translator that marks every template it gives, "⟦…⟧", and remembers them, so that a test
// can tell whether a text is made only of templates and their arguments: a sentence glued
// from French pieces, or a piece that bypasses translate(), leaves words outside any template.
#include "numbers/sentence.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <string>

namespace marked
{

inline QSet<QString> &templates()
{
    static QSet<QString> seen;
    return seen;
}

inline std::string translator(const char *, const char *source)
{
    templates().insert(QString::fromUtf8(source));
    return "\u27e6" + std::string(source) + "\u27e7";
}

// Installs the marking translator for its lifetime.
struct Installed {
    Installed() { talvenor::setTranslator(translator); }
    ~Installed() { talvenor::setTranslator(nullptr); }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;
};

// What an argument may hold: numbers (with their exponent, "1E-07"), signs and notation, an
// unknown's one-letter name, or a template already found ("#").
inline const QString &argument()
{
    static const QString pattern =
        QStringLiteral("(?:#|[^\\p{L}]|(?<!\\p{L})[xyzstm](?!\\p{L})|(?<=\\d)E(?=[-+]?\\d))*");
    return pattern;
}

// The pattern of a template: its text as written, an argument in each placeholder. Between
// guillemets the argument is the user's own text, quoted, and may hold anything.
inline QString templatePattern(const QString &source)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QString pattern;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString before = source.mid(from, m.capturedStart() - from);
        pattern += QRegularExpression::escape(before);
        const bool quoted = before.endsWith(QChar(0xab)) ||
                            before.endsWith(QString(QChar(0xab)) + QChar(0xa0)) ||
                            before.endsWith(QString(QChar(0xab)) + QLatin1Char(' '));
        pattern += quoted ? QStringLiteral("[^\u27e6\u27e7]*") : argument();
        from = m.capturedEnd();
    }
    return pattern + QRegularExpression::escape(source.mid(from));
}

// Whether `content`, a template's text with its own templates found replaced by "#", is one
// of the templates seen with arguments in its placeholders.
inline bool isTemplate(const QString &content)
{
    for (const QString &source : templates()) {
        const QRegularExpression whole(QStringLiteral("\\A(?:%1)\\z").arg(templatePattern(source)));
        if (whole.match(content).hasMatch())
            return true;
    }
    return false;
}

// The part of `text` that is neither a template nor an argument of one, "" when there is none.
inline QString stray(QString text)
{
    static const QRegularExpression innermost(QStringLiteral("\u27e6([^\u27e6\u27e7]*)\u27e7"));
    for (QRegularExpressionMatch m = innermost.match(text); m.hasMatch();
         m = innermost.match(text)) {
        if (!isTemplate(m.captured(1)))
            return m.captured(1);
        text.replace(m.capturedStart(), m.capturedLength(), QStringLiteral("#"));
    }
    const bool plain =
        QRegularExpression(QStringLiteral("\\A%1\\z").arg(argument())).match(text).hasMatch();
    return plain ? QString() : text;
}

} // namespace marked
