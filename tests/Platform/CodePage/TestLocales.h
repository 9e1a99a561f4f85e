// Locales for tests of narrow text, whose code page is the character set of the
// thread's locale. A locale the system lacks is built with localedef (from the
// `locales` package) into a directory of this process's own; a test skips with
// a message when neither has it.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <map>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define TSL_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define TSL_TEST_LEAK_CHECK 1
#endif
#endif

namespace TestLocales {

// While it lives, what this thread allocates is no leak to the leak checker.
struct LeakCheckOff {
#ifdef TSL_TEST_LEAK_CHECK
    LeakCheckOff() { __lsan_disable(); }
    ~LeakCheckOff() { __lsan_enable(); }
#endif
};

// The locale `name` (for example "fr_FR.ISO-8859-15"), built from the source
// `input` and the character map `charmap` where the system lacks it; null when
// it cannot be had (an empty source: the system's only). Kept for the whole run.
inline locale_t Find(const std::string& name, const std::string& input, const std::string& charmap)
{
    // Freed at exit, so that a leak check finds none of them.
    static struct Found : std::map<std::string, locale_t> {
        ~Found()
        {
            for (auto& [name, locale] : *this)
                if (locale) freelocale(locale);
        }
    } found;
    if (auto known = found.find(name); known != found.end()) return known->second;
    locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), nullptr);
    if (!locale && !input.empty()) {
        const std::string dir = "/tmp/tsl-locales-" + std::to_string(getpid());
        const std::string command = "mkdir -p '" + dir + "' && localedef -c -i '" + input + "' -f '" + charmap + "' '" +
                                    dir + "/" + name + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != -1) {
            // LOCPATH is read each time a locale is loaded: point it at the
            // directory for this one load only.
            const char* before = std::getenv("LOCPATH");
            const std::string saved = before ? before : "";
            setenv("LOCPATH", dir.c_str(), 1);
            {
                // glibc keeps the search path it makes from LOCPATH for good: not ours to free.
                [[maybe_unused]] LeakCheckOff off;
                locale = newlocale(LC_ALL_MASK, name.c_str(), nullptr);
            }
            if (before) setenv("LOCPATH", saved.c_str(), 1);
            else unsetenv("LOCPATH");
        }
        std::system(("rm -rf '" + dir + "'").c_str());  // loaded locales are mapped: the files may go
    }
    found[name] = locale;
    return locale;
}

// A locale whose character set ("TSL-NO-CONVERTER", plain ASCII) no converter
// of the system knows: narrow text in it can never be converted. Null when it
// cannot be built.
inline locale_t NoConverterLocale()
{
    const std::string charmap = "/tmp/tsl-no-converter-" + std::to_string(getpid()) + ".charmap";
    {
        std::string text = "<code_set_name> TSL-NO-CONVERTER\n<mb_cur_min> 1\n<mb_cur_max> 1\nCHARMAP\n";
        char line[32];
        for (int c = 0; c < 128; ++c) {
            std::snprintf(line, sizeof line, "<U%04X> /x%02x\n", c, c);
            text += line;
        }
        text += "END CHARMAP\n";
        std::FILE* file = std::fopen(charmap.c_str(), "w");
        if (!file) return nullptr;
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
    locale_t locale = Find("tsl_NOCONVERTER", "POSIX", charmap);
    std::remove(charmap.c_str());
    return locale;
}

// Runs the code in scope in a locale on this thread; ok() tells whether it was found.
class ThreadLocale {
public:
    explicit ThreadLocale(locale_t locale) : m_locale(locale)
    {
        if (m_locale) m_previous = uselocale(m_locale);
    }
    explicit ThreadLocale(const char* name) : ThreadLocale(Find(name, "", "")) {}
    ~ThreadLocale()
    {
        if (m_locale) uselocale(m_previous);
    }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;
    bool ok() const { return m_locale != nullptr; }

private:
    locale_t m_locale;
    locale_t m_previous = nullptr;
};

}  // namespace TestLocales
