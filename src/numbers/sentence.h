#pragma once
// The sentences of the program. Each sentence it shows, prints or speaks is one whole
// template, written once in its folder's wording place, with numbered placeholders where
// names and numbers go: "%1 et %2 sont strictement parallèles". A translator can then reorder
// a sentence freely, and a name is said the same way wherever it appears.
//
// The pure libraries fill their templates themselves, so each template goes through
// translate() first. Until the application installs a translator, translate() gives the
// French source as written; the application installs one that looks the template up in the
// catalogue of the interface's language. lupdate finds every template by its call,
// translate("context", "source"), with literal arguments, as it finds Qt's own.
#include <initializer_list>
#include <string>
#include <string_view>

namespace talvenor
{

// Looks a template up: `source` is the French text, UTF-8; the result is its translation, or
// the source itself when there is none.
using Translator = std::string (*)(const char *context, const char *source);

// Installs the translator every later translate() uses; null goes back to the French source.
// Set once, before any window shows.
void setTranslator(Translator translator);

std::string translate(const char *context, const char *source);

// The template with %1 … %9 replaced by the arguments, in one pass: an argument's own "%1" is
// left as it is. A placeholder without an argument, and a % before anything but 1 … 9, are
// kept as written.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace talvenor
