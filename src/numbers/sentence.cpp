/*
 * Holds the installed translator in one atomic pointer: translate() uses whichever one
 * setTranslator() stored last, or gives back the source while none is set; fill() replaces
 * placeholders in one left-to-right scan.
 */
#include "numbers/sentence.h"

#include <atomic>

namespace talvenor
{

namespace
{
std::atomic<Translator> g_translator{nullptr};
}

void setTranslator(Translator translator)
{
    // The release store pairs with the acquire load in translate(), so a thread that sees the new
    // pointer sees it whole.
    g_translator.store(translator, std::memory_order_release);
}

std::string translate(const char *context, const char *source)
{
    const Translator translator = g_translator.load(std::memory_order_acquire);
    return translator ? translator(context, source) : std::string(source);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size() + 16 * arguments.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                text += *(arguments.begin() + n);
                // Skips the digit so that it is not copied after the argument.
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace talvenor
